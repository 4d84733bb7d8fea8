#pragma once
// A handle to one running tween: a value of up to four floats moved from a start value to an
// end value over a duration, shaped by an ease (OutQuad when none is set). Tweens are made by
// the factories in Tweens.h and advanced by the world's TweenRunner once per frame, after
// every component's Update, on scaled game time unless SetUnscaled(true).
//
// Rules:
//   - the start value of a "to" tween is read when its delay has passed (OnStart then);
//   - the last update writes the end value exactly, then OnComplete fires once and the tween
//     is gone (OnKill follows);
//   - Kill() stops it where it is: OnKill fires, OnComplete never; Kill(true) jumps to the end
//     and fires OnComplete, then OnKill;
//   - a tween whose target object is destroyed is dropped without callbacks.
// Callbacks run inside the engine's error boundary. A default-constructed or finished handle
// is inert: every call on it does nothing.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class World;
class GameObject;

// Shared by a Tween handle and the runner; not for direct use.
struct TweenState {
    World* world = nullptr;
    const void* target = nullptr;           // identity for Kill by target
    std::shared_ptr<LifeToken> targetLife;  // null: no object to outlive
    GameObject* owner = nullptr;            // named in error messages
    int dims = 1;
    float from[4] = {}, to[4] = {};
    std::function<void(float*)> read;
    std::function<void(const float*)> write;
    Ease ease = Ease::OutQuad;
    int64_t durationUs = 0, delayUs = 0, elapsedUs = 0;
    bool unscaled = false, started = false, alive = true, completed = false;
    std::function<void()> onStart, onComplete, onKill;
};

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}

    Tween& SetEase(Ease e);
    // Seconds before the tween starts (scaled time unless unscaled).
    Tween& SetDelay(float seconds);
    Tween& SetUnscaled(bool on);
    Tween& OnStart(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    // See the rules above. Does nothing on a tween that is already gone.
    void Kill(bool complete = false);

    // Still running (waiting for its delay or moving).
    bool IsActive() const { return s_ && s_->alive; }
    bool IsComplete() const { return s_ && s_->completed; }
    explicit operator bool() const { return IsActive(); }

    // Used by the runner: one step of dtUs microseconds.
    static void Advance(TweenState& s, int64_t dtUs);

  private:
    std::shared_ptr<TweenState> s_;
};

}  // namespace engine
