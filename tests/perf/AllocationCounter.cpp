/*
 * Counts allocations per thread through one function, Note, which is reached either from the
 * replaced operator new family or, under AddressSanitizer, from a malloc hook. An AllocationScope
 * switches counting on and remembers the thread's running total, so its own count is a difference
 * and the total is never reset. Scopes must close in reverse order of opening, on the thread that
 * opened them, because each one restores the state it found.
 */
#include "perf/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define DENTIST_ALLOC_BY_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DENTIST_ALLOC_BY_SANITIZER 1
#endif
#endif

#if DENTIST_ALLOC_BY_SANITIZER
// The sanitizer runtime's hook (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

// Plain data only: a thread_local with no constructor or destructor is safe to touch from
// inside the allocator, before and after the thread's own start-up and tear-down.
struct ThreadCount {
    bool counting;
    // Set while a stack is printed, so that allocations made by the printing are neither counted
    // nor printed in turn.
    bool inHook;
    long count;
    long stacksLeft;
};
constinit thread_local ThreadCount t_count{};

// Unset, empty, non-numeric and negative values all give 0, which turns printing off; "20" gives
// 20 stacks for each scope.
long StacksPerScope() {
    const char* v = std::getenv("DENTIST_ALLOC_STACKS");
    if (!v || !*v) return 0;
    long n = std::strtol(v, nullptr, 10);
    return n > 0 ? n : 0;
}

// Runs inside an allocation, so it keeps to stack buffers, write and backtrace_symbols_fd, which
// does not call malloc. The head line needs at most 15 + 20 + 4 + 20 + 8 = 67 characters with
// 64-bit numbers, so it fits.
void PrintStack(std::size_t bytes) {
    char head[96];
    int len = std::snprintf(head, sizeof head, "--- allocation %ld of %zu bytes:\n", t_count.count,
                            bytes);
    if (len > 0 && ::write(2, head, static_cast<std::size_t>(len)) < 0) return;
    void* frames[40];
    int depth = ::backtrace(frames, 40);
    // Frame 0 and 1 are this file's own.
    if (depth > 2) ::backtrace_symbols_fd(frames + 2, depth - 2, 2);
}

void Note(std::size_t bytes) {
    ThreadCount& t = t_count;
    if (!t.counting || t.inHook) return;
    ++t.count;
    if (t.stacksLeft <= 0) return;
    --t.stacksLeft;
    t.inHook = true;
    PrintStack(bytes);
    t.inHook = false;
}

#if DENTIST_ALLOC_BY_SANITIZER
void MallocHook(const volatile void*, std::size_t bytes) {
    Note(bytes);
}
void FreeHook(const volatile void*) {}
// The sanitizer's allocator keeps operator new to itself (so it can pair new with delete):
// its hook sees every allocation instead.
const bool g_hooked = __sanitizer_install_malloc_and_free_hooks(&MallocHook, &FreeHook) != 0;
#endif

}  // namespace

namespace testing_support {

AllocationScope::AllocationScope()
    : start_(t_count.count), wasCounting_(t_count.counting), stacksLeftBefore_(t_count.stacksLeft) {
    long stacks = StacksPerScope();
    if (stacks > 0) {
        // The first call of backtrace() loads its unwinder; do that before counting starts.
        void* warm[2];
        ::backtrace(warm, 2);
    }
    // The budget is per scope: a nested scope gets a full one, and the destructor gives the outer
    // scope back what it had left.
    t_count.stacksLeft = stacks;
    t_count.counting = true;
}

AllocationScope::~AllocationScope() {
    t_count.counting = wasCounting_;
    t_count.stacksLeft = stacksLeftBefore_;
}

// With a total of 5 at opening and 8 now the result is 3. Nested scopes add to the same total, so
// nothing has to be passed outwards when they close.
long AllocationScope::count() const {
    return t_count.count - start_;
}

bool AllocationCountingAvailable() {
#if DENTIST_ALLOC_BY_SANITIZER
    return g_hooked;
#else
    return true;
#endif
}

bool SanitizerAllocator() {
#if DENTIST_ALLOC_BY_SANITIZER
    return true;
#else
    return false;
#endif
}

}  // namespace testing_support

#if !DENTIST_ALLOC_BY_SANITIZER
// Counting replacements of the global allocation functions, on malloc (the physics benchmark
// counts malloc underneath them).
namespace {

// Noted once per request, before malloc, so retries after the new-handler add nothing. The handler
// must free memory, replace itself or throw, or the loop goes on.
void* Allocate(std::size_t n) {
    Note(n);
    for (;;) {
        // malloc(0) may return null, which would look like exhaustion here, while operator new has
        // to return a non-null pointer.
        if (void* p = std::malloc(n ? n : 1)) return p;
        std::new_handler h = std::get_new_handler();
        if (!h) throw std::bad_alloc();
        h();
    }
}

void* AllocateAligned(std::size_t n, std::align_val_t al) {
    Note(n);
    std::size_t a = static_cast<std::size_t>(al);
    // posix_memalign refuses alignments below the size of a pointer: on a 64-bit platform 4
    // becomes 8.
    if (a < sizeof(void*)) a = sizeof(void*);
    for (;;) {
        void* p = nullptr;
        if (::posix_memalign(&p, a, n ? n : 1) == 0) return p;
        std::new_handler h = std::get_new_handler();
        if (!h) throw std::bad_alloc();
        h();
    }
}

}  // namespace

void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
// Being noexcept, it has to turn whatever Allocate or the new-handler throws into null.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t al) {
    return AllocateAligned(n, al);
}
void* operator new[](std::size_t n, std::align_val_t al) {
    return AllocateAligned(n, al);
}
void* operator new(std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(n, al);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(n, al);
    } catch (...) {
        return nullptr;
    }
}

// Every form below ends in free, which takes blocks from malloc and posix_memalign alike; new and
// delete have to be replaced together to stay on one allocator.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
#endif
