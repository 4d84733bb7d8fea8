#pragma once
// Counts the heap allocations the current thread makes while a scope is open; for the tests
// and benchmarks that hold the game's steady frames to zero allocations.
//
//   testing_support::AllocationScope scope;
//   world.Step(600);
//   EXPECT_EQ(scope.count(), 0);
//
// Only the thread that opened the scope is counted (a worker's allocations are its own
// business). The normal build counts every operator new; the sanitizer build, whose allocator
// owns operator new, counts every allocation its allocator makes (operator new and malloc).
//
// Finding where they come from: DENTIST_ALLOC_STACKS=N prints the call stack of the first N
// allocations of each scope to standard error (addresses resolve with addr2line -Cfpe).

namespace testing_support {

class AllocationScope {
  public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    // Allocations so far in this scope (those of nested scopes included).
    long count() const;

  private:
    long start_;
    bool wasCounting_;
    long stacksLeftBefore_;
};

// False where allocations cannot be counted (a build whose allocator has no hook for it).
bool AllocationCountingAvailable();
// True in the sanitizer build: its allocator counts malloc as well, and the engine's pools
// (routine frames) hand every block to it so that a use after the end stays visible.
bool SanitizerAllocator();

}  // namespace testing_support
