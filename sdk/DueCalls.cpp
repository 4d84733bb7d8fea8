/*
 * Queues callbacks with a due time and runs the due ones when RunDue is called, earliest first
 * and, for equal times, in the order they were added.
 */
#include "sdk/DueCalls.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace sdk {

void DueCalls::At(int64_t atUs, std::function<void()> fn) {
    due_.push_back({atUs, nextSeq_++, std::move(fn)});
}

void DueCalls::RunDue(int64_t nowUs, std::string_view label) {
    std::vector<Due> ready;
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->atUs <= nowUs) {
            ready.push_back(std::move(*it));
            it = due_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(ready.begin(), ready.end(), [](const Due& a, const Due& b) {
        return a.atUs != b.atUs ? a.atUs < b.atUs : a.seq < b.seq;
    });
    // These entries have already left due_, so a callback may call At; what it adds waits for the
    // next RunDue. A std::exception from one is logged and the rest still run.
    for (auto& d : ready) {
        try {
            d.fn();
        } catch (const std::exception& e) {
            engine::Log::Error(engine::Str(label, " callback: ", e.what()));
        }
    }
}

}  // namespace sdk
