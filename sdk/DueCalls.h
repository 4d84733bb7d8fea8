#pragma once
// Answers a sandbox service has promised for a later game time, run in time order (then in
// the order they were promised) by RunDue. A failing answer is logged and does not stop the
// ones behind it.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace sdk {

class DueCalls {
  public:
    void At(int64_t atUs, std::function<void()> fn);
    // Runs every call due at nowUs; label names the service in error lines. Called every
    // frame: when nothing is due it allocates nothing.
    void RunDue(int64_t nowUs, std::string_view label);
    bool empty() const { return due_.empty(); }

  private:
    struct Due {
        int64_t atUs;
        uint64_t seq;
        std::function<void()> fn;
    };
    std::vector<Due> due_;
    uint64_t nextSeq_ = 1;
};

}  // namespace sdk
