#pragma once
// Routines: C++20 coroutines that wait across frames.
//
//   engine::Routine Glide() {
//       while (far) { step(); co_await engine::NextFrame{}; }
//       co_await engine::WaitSeconds{1.0f};
//   }
//   handle = StartRoutine(Glide());
//
// A routine's first step runs inside StartRoutine. Waits resume in the frame phase they name:
// NextFrame and WaitSeconds after Update (WaitSeconds in the first frame whose game time is
// at least the time of the wait plus the seconds, and never in the same frame), EndOfFrame
// after rendering, WaitFixedUpdate after the next physics step, WaitUntil/WaitWhile after
// Update of each frame. A routine belongs to a component and stops with its object's
// deactivation or destruction. Member-function routines may use `this`; a lambda routine
// must not capture locals by reference.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/RoutineFramePool.h"

namespace engine {

class RoutineScheduler;
struct RoutineState;

class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from the routine frame pool (a finished frame's memory is reused).
        static void* operator new(std::size_t bytes) { return RoutineFramePool::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            RoutineFramePool::Free(frame, bytes);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

  private:
    Handle h_;
};

// Identifies a started routine; empty when it could not start.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    FixedUpdate,
    Until,
    Routine
};

// What a suspended routine waits for; filled in by the awaiters below.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int64_t untilUs = 0;          // Seconds: game time to reach
    uint64_t sinceFrame = 0;      // frame in which the wait began
    uint64_t sinceFixed = 0;      // fixed step count at the wait
    std::function<bool()> until;  // Until: resume when true
    uint64_t routine = 0;         // Routine: resume when that one has ended
};

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, float seconds = 0);
void SetWaitUntil(Routine::Handle h, std::function<bool()> pred);
void SetWaitRoutine(Routine::Handle h, uint64_t id);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};
struct WaitSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h, WaitKind::SecondsRealtime, seconds);
    }
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};
struct WaitFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::FixedUpdate); }
    void await_resume() const noexcept {}
};
// Checked once a frame after Update, from the next frame on.
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWaitUntil(h, pred); }
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto p = pred;
        detail::SetWaitUntil(h, [p] { return !p(); });
    }
    void await_resume() const noexcept {}
};
// Waits until another routine has ended (or was stopped).
struct WaitRoutine {
    RoutineHandle other;
    bool await_ready() const noexcept { return !other; }
    void await_suspend(Routine::Handle h) const { detail::SetWaitRoutine(h, other.id); }
    void await_resume() const noexcept {}
};

}  // namespace engine
