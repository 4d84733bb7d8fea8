// The allocation counter the zero-allocation tests rely on: it sees what the scope's thread
// allocates, and only that.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "perf/AllocationCounter.h"

using testing_support::AllocationScope;

namespace {

// Kept out of the optimiser's reach, so the allocations it makes really happen.
template <class T>
void Keep(T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace

TEST(AllocationCounter, CountsTheScopesThreadOnly) {
    ASSERT_TRUE(testing_support::AllocationCountingAvailable());
    long outer = 0, inner = 0, others = 0;
    {
        AllocationScope scope;
        auto one = std::make_unique<int>(1);
        Keep(one);
        std::vector<std::string> many;
        for (int i = 0; i < 3; ++i) many.emplace_back(64, 'x');
        Keep(many);
        {
            AllocationScope nested;
            auto more = std::make_unique<double>(2.0);
            Keep(more);
            inner = nested.count();
        }
        // Another thread's allocations are its own.
        long before = scope.count();
        std::thread worker([] {
            for (int i = 0; i < 100; ++i) {
                auto p = std::make_unique<long>(i);
                Keep(p);
            }
        });
        worker.join();
        others = scope.count() - before;
        outer = scope.count();
    }
    EXPECT_EQ(inner, 1);
    // The worker's hundred allocations are not here (its start may allocate once or twice
    // on this thread).
    EXPECT_LT(others, 5);
    EXPECT_GE(outer, 1 + 3 + 1);
    // Nothing is counted once the scope is closed.
    AllocationScope after;
    EXPECT_EQ(after.count(), 0);
}
