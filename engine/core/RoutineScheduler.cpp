/*
 * Owns started coroutines and resumes each one in the frame phase its wait names. An awaiter
 * records the wait through the detail functions, which reach the RoutineState by the pointer Start
 * puts in the promise. Each phase runs a Pass that asks Due about every live state and calls
 * Resume on those that are ready. Ending a routine only marks its state and destroys its frame;
 * Compact takes the state out of the list later, when no pass or step is under way.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Resume saves and restores this, so a routine that starts another is current again once the inner
// first step returns.
thread_local RoutineState* t_current = nullptr;
thread_local bool t_inEndPass = false;

int64_t NowUs(const TimeState& t) {
    return t.inFixedStep ? t.fixedTimeUs : t.timeUs;
}
}  // namespace

namespace detail {

// Valid only after Start has linked promise and state, which it does before the first resume.
static RoutineState& StateOf(Routine::Handle h) {
    return *h.promise().state;
}

void SetWait(Routine::Handle h, WaitKind kind, float seconds) {
    RoutineState& s = StateOf(h);
    const TimeState& t = s.owner->world().time();
    s.wait.kind = kind;
    s.wait.sinceFrame = t.frameCount;
    s.wait.sinceFixed = t.fixedStepCount;
    // Deadlines are whole microseconds: 1.5 seconds adds 1500000.
    auto us = static_cast<int64_t>(std::llround(double(seconds) * 1e6));
    if (kind == WaitKind::Seconds) s.wait.untilUs = NowUs(t) + us;
    if (kind == WaitKind::SecondsRealtime) s.wait.untilUs = t.unscaledTimeUs + us;
    // Waiting for the end of the frame from inside that phase means the next frame's end.
    if (kind == WaitKind::EndOfFrame && t_inEndPass) s.wait.sinceFrame = t.frameCount + 1;
}

void SetWaitUntil(Routine::Handle h, std::function<bool()> pred) {
    SetWait(h, WaitKind::Until);
    StateOf(h).wait.until = std::move(pred);
}

void SetWaitRoutine(Routine::Handle h, uint64_t id) {
    SetWait(h, WaitKind::Routine);
    StateOf(h).wait.routine = id;
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_)
        if (s->handle) s->handle.destroy();
}

RoutineState* RoutineScheduler::current() {
    return t_current;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine r) {
    // Release takes the frame from r, so from here the scheduler must destroy it.
    Routine::Handle h = r.Release();
    if (!h) return {};
    std::unique_ptr<RoutineState> state;
    if (spare_.empty()) {
        state = std::make_unique<RoutineState>();
    } else {
        state = std::move(spare_.back());
        spare_.pop_back();
        *state = RoutineState{};
    }
    // Ids start at 1 and are not reused with a state, so an old handle can't match a later routine
    // and 0 stays "none".
    state->id = nextId_++;
    state->owner = owner;
    state->handle = h;
    h.promise().state = state.get();
    RoutineState* raw = state.get();
    states_.push_back(std::move(state));
    // Compact does nothing while this is raised, so the state stays in the list until its id has
    // been read. A routine that ends in its first step still gives a non-zero handle.
    ++passDepth_;
    Resume(*raw);  // the first step runs now
    --passDepth_;
    uint64_t id = raw->id;
    Compact();
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(RoutineState& s) {
    RoutineState* prev = t_current;
    t_current = &s;
    s.running = true;
    // A step that sets no new wait leaves None, for which Due is never true.
    s.wait.kind = WaitKind::None;
    s.handle.resume();
    s.running = false;
    t_current = prev;
    if (auto err = s.handle.promise().error) {
        s.handle.promise().error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            Log::Error(Str(s.owner->gameObject()->path(), " (", s.owner->typeName(),
                           ") routine: ", e.what()));
        }
        s.finished = true;
    }
    if (s.handle.done()) s.finished = true;
    // Stop and StopAllOf only flag a running routine, since a frame can't be destroyed in
    // mid-step; it ends here, once it has suspended.
    if (s.cancelled) s.finished = true;
    if (s.finished) anyFinished_ = true;
    if (s.finished && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

RoutineState* RoutineScheduler::FindState(uint64_t id) const {
    for (auto& s : states_)
        if (s->id == id) return s.get();
    return nullptr;
}

void RoutineScheduler::Stop(uint64_t id) {
    RoutineState* s = FindState(id);
    if (!s || s->finished) return;
    s->cancelled = true;
    if (!s->running) {
        s->finished = true;
        anyFinished_ = true;
        if (s->handle) s->handle.destroy();
        s->handle = {};
    }
    Compact();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // One sweep after the loop, because Compact would shift states_ under the iteration.
    bool any = false;
    for (auto& s : states_) {
        if (s->owner != owner || s->finished) continue;
        any = true;
        s->cancelled = true;
        if (!s->running) {
            s->finished = true;
            anyFinished_ = true;
            if (s->handle) s->handle.destroy();
            s->handle = {};
        }
    }
    if (any) Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    RoutineState* s = FindState(id);
    return s && !s->finished;
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(
        std::count_if(states_.begin(), states_.end(), [](auto& s) { return !s->finished; }));
}

bool RoutineScheduler::Due(const RoutineState& s, WaitKind phase) const {
    const TimeState& t = world_.time();
    const RoutineWait& w = s.wait;
    switch (w.kind) {
        case WaitKind::FixedUpdate:
            // A wait taken at step count 7 is due from 8 on.
            return phase == WaitKind::FixedUpdate && t.fixedStepCount > w.sinceFixed;
        case WaitKind::EndOfFrame:
            // Equality counts: a wait begun during Update of frame 10 ends with frame 10, while
            // one begun in the end pass of frame 10 holds 11.
            return phase == WaitKind::EndOfFrame && t.frameCount >= w.sinceFrame;
        default:
            break;
    }
    if (phase != WaitKind::NextFrame || t.frameCount <= w.sinceFrame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return t.timeUs >= w.untilUs;
        case WaitKind::SecondsRealtime:
            return t.unscaledTimeUs >= w.untilUs;
        case WaitKind::Until:
            return !w.until || w.until();
        case WaitKind::Routine:
            // An id that is no longer in the list counts as ended.
            return !IsRunning(w.routine);
        default:
            return false;
    }
}

void RoutineScheduler::Pass(WaitKind phase) {
    ++passDepth_;
    // The count is taken once, so routines started during the pass are left for a later one.
    // Indexes are used because Start may reallocate states_; the states themselves don't move.
    size_t n = states_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = states_[i].get();
        if (s->finished || s->running) continue;
        bool due = false;
        // An Until predicate runs inside Due, and if it throws only its own routine is stopped.
        try {
            due = Due(*s, phase);
        } catch (const std::exception& e) {
            Log::Error(Str(s->owner->gameObject()->path(), " routine wait: ", e.what()));
            Stop(s->id);
        }
        if (due) Resume(*s);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::ResumeFixed() {
    Pass(WaitKind::FixedUpdate);
}
void RoutineScheduler::ResumeFrame() {
    Pass(WaitKind::NextFrame);
}
void RoutineScheduler::ResumeEndOfFrame() {
    t_inEndPass = true;
    Pass(WaitKind::EndOfFrame);
    t_inEndPass = false;
}

void RoutineScheduler::Compact() {
    // A sweep refused here is not lost: anyFinished_ stays set for the next call.
    if (!anyFinished_ || passDepth_ > 0 || t_current) return;
    anyFinished_ = false;
    // Finished states are kept for the next start; the others keep their order.
    size_t kept = 0;
    // With the middle one of three finished, state 0 stays, state 1 goes to the spares, state 2
    // moves to slot 1 and the list shrinks to two.
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->finished)
            spare_.push_back(std::move(states_[i]));
        else if (kept++ != i)
            states_[kept - 1] = std::move(states_[i]);
    }
    states_.resize(kept);
}

}  // namespace engine
