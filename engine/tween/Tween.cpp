/*
 * Carries one tween from waiting through moving to finished, working on the state that its handles
 * and the runner share. Each step uses up the delay first, then begins the tween once, then writes
 * either an eased mix of start and end or the exact end value. The alive flag is what ends a
 * tween: steps and kills return early once it is false.
 */
#include "engine/tween/Tween.h"
#include "engine/core/ErrorBoundary.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

namespace {

void Call(TweenState& s, const char* what, const std::function<void()>& f) {
    if (!f) return;
    if (s.world)
        ErrorBoundary::Guard(s.owner, what, f);
    else
        f();
}

bool TargetGone(const TweenState& s) {
    return s.targetLife && !s.targetLife->alive;
}

void Write(TweenState& s, const float* v) {
    if (s.write) Call(s, "tween", [&] { s.write(v); });
}

// The started flag is set before the callbacks, so a Kill(true) made inside OnStart does not begin
// the tween a second time.
void Begin(TweenState& s) {
    s.started = true;
    if (s.read) Call(s, "tween", [&] { s.read(s.from); });
    Call(s, "tween OnStart", s.onStart);
}

// Clearing alive first makes a Kill from inside OnComplete return at once, so OnKill is not run
// twice.
void Finish(TweenState& s) {
    s.alive = false;
    s.completed = true;
    Call(s, "tween OnComplete", s.onComplete);
    Call(s, "tween OnKill", s.onKill);
}

}  // namespace

Tween& Tween::SetEase(Ease e) {
    if (s_) s_->ease = e;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once started. 0.25 seconds becomes 250000, and a negative delay becomes 0.
    if (s_ && !s_->started) s_->delayUs = std::max<int64_t>(0, std::llround(seconds * 1e6));
    return *this;
}

Tween& Tween::SetUnscaled(bool on) {
    if (s_) s_->unscaled = on;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
    if (s_) s_->onStart = std::move(f);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> f) {
    if (s_) s_->onComplete = std::move(f);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> f) {
    if (s_) s_->onKill = std::move(f);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!s_ || !s_->alive) return;
    TweenState& s = *s_;
    if (TargetGone(s)) {
        s.alive = false;
        return;
    }
    if (complete) {
        if (!s.started) Begin(s);
        Write(s, s.to);
        Finish(s);
        return;
    }
    s.alive = false;
    Call(s, "tween OnKill", s.onKill);
}

void Tween::Advance(TweenState& s, int64_t dtUs) {
    if (!s.alive) return;
    if (TargetGone(s)) {
        s.alive = false;
        return;
    }
    if (s.delayUs > 0) {
        if (dtUs < s.delayUs) {
            s.delayUs -= dtUs;
            return;
        }
        // The part of this frame past the delay already counts towards the tween.
        dtUs -= s.delayUs;
        // With 10000 left to wait and a step of 16000, the tween moves by 6000 in this same step.
        s.delayUs = 0;
    }
    if (!s.started) {
        Begin(s);
        if (!s.alive) return;  // killed from OnStart
    }
    s.elapsedUs += dtUs;
    // A zero duration also ends here, before the division below.
    if (s.elapsedUs >= s.durationUs) {
        Write(s, s.to);
        Finish(s);
        return;
    }
    float k = EaseValue(s.ease, static_cast<float>(static_cast<double>(s.elapsedUs) /
                                                   static_cast<double>(s.durationUs)));
    float v[4];
    for (int i = 0; i < s.dims; ++i) v[i] = s.from[i] + (s.to[i] - s.from[i]) * k;
    Write(s, v);
}

}  // namespace engine
