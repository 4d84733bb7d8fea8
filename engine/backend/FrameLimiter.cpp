#include "engine/backend/FrameLimiter.h"

#include <algorithm>

namespace engine {

FrameLimiter::FrameLimiter(double refreshHz)
    : interval_(1.0 / (refreshHz >= 1 && refreshHz <= 1000 ? refreshHz : 60.0)) {}

double FrameLimiter::Wait(double now) const {
    if (!started_) return 0;
    return std::max(0.0, next_ - now);
}

void FrameLimiter::FrameStarts(double now) {
    // On time or a little late: the next slot keeps the cadence. More than a whole interval
    // late (a long frame, a held window): one interval from now.
    if (started_ && now - next_ < interval_)
        next_ = std::max(next_, now - interval_) + interval_;
    else
        next_ = now + interval_;
    started_ = true;
}

}  // namespace engine
