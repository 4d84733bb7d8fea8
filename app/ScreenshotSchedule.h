#pragma once
// When the run writes pictures: every `every` game seconds (at every, 2 every, ...) and at
// each listed game second. Due answers once for each moment the game time has reached since
// the last call, so one frame that passes several moments writes one picture.

#include <optional>
#include <vector>

namespace app {

class ScreenshotSchedule {
  public:
    ScreenshotSchedule(std::optional<double> every, std::vector<double> at);
    bool empty() const { return !every_ && at_.empty(); }
    // Whether a picture is due at this game time.
    bool Due(double seconds);
    // The last listed moment (0 when none): a run must last that long.
    double lastListed() const;

  private:
    std::optional<double> every_;
    double nextEvery_ = 0;
    std::vector<double> at_;  // sorted
    size_t nextAt_ = 0;
};

}  // namespace app
