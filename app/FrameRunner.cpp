/*
 * Drives the world one frame at a time. Step does a single frame with its hooks, and Run repeats
 * it until a reason to end comes up. Frames stepped from outside Run count towards the frame limit
 * too, as both share one counter.
 */
#include "app/FrameRunner.h"

#include "engine/backend/FrameClock.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace app {

FrameRunner::FrameRunner(engine::World& world, double dt) : world_(world), dt_(dt) {}

bool FrameRunner::Step(double dt) {
    for (auto& hook : before_) hook(dt);
    world_.Frame(dt);
    ++frames_;
    bool ok = true;
    // hook() stands first so that later hooks still run after one has failed.
    for (auto& hook : after_) ok = hook() && ok;
    return ok;
}

bool FrameRunner::Due() const {
    if (frameLimit_ && frames_ >= *frameLimit_) return false;
    // The frame clock, which runs on while the game is paused (under an ad, in the background).
    if (secondsLimit_ && world_.Service<engine::Clock>().frameSeconds() >= *secondsLimit_)
        return false;
    return true;
}

FrameRunner::End FrameRunner::Run() {
    auto& app = world_.Service<engine::Application>();
    double last = clock_ ? clock_->Seconds() : 0.0;
    for (;;) {
        if (app.quitRequested()) return End::Quit;
        if (done_ && done_()) return End::Done;
        if (!Due()) return End::Limit;
        if (poll_) poll_();
        if (app.quitRequested()) return End::Quit;
        if (hold_ && hold_()) {
            // Moves the mark along while held, so a 5 s pause does not arrive as one 5 s frame.
            if (clock_) last = clock_->Seconds();
            continue;
        }
        double dt = dt_;
        if (clock_) {
            double now = clock_->Seconds();
            dt = now - last;
            last = now;
        }
        if (!Step(dt)) return End::Failed;
    }
}

}  // namespace app
