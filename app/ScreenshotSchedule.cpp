#include "app/ScreenshotSchedule.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
constexpr double kSlack = 1e-6;  // frame times add up with rounding
}

ScreenshotSchedule::ScreenshotSchedule(std::optional<double> every, std::vector<double> at)
    : every_(every), at_(std::move(at)) {
    if (every_ && !(*every_ > 0)) every_.reset();
    if (every_) nextEvery_ = *every_;
    std::sort(at_.begin(), at_.end());
}

bool ScreenshotSchedule::Due(double seconds) {
    bool due = false;
    if (every_ && nextEvery_ <= seconds + kSlack) {
        // One picture however many intervals passed; the next is the first one after now
        // (adding a tiny interval step by step might never get there).
        due = true;
        double passed = std::floor((seconds + kSlack) / *every_) + 1;
        nextEvery_ = std::max(nextEvery_ + *every_, passed * *every_);
        if (!(nextEvery_ > seconds + kSlack)) nextEvery_ = std::nextafter(seconds + kSlack, 1e300);
    }
    while (nextAt_ < at_.size() && at_[nextAt_] <= seconds + kSlack) {
        due = true;
        ++nextAt_;
    }
    return due;
}

double ScreenshotSchedule::lastListed() const {
    return at_.empty() ? 0.0 : at_.back();
}

}  // namespace app
