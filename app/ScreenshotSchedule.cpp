#include "app/ScreenshotSchedule.h"

#include <algorithm>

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
    while (every_ && nextEvery_ <= seconds + kSlack) {
        due = true;
        nextEvery_ += *every_;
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
