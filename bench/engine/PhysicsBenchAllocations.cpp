// Counting wrappers around the C allocator, so the physics benchmark sees Box2D's own
// allocations as well as operator new (which the frame benchmark already replaces with
// malloc-backed functions). They forward to glibc's allocator entry points.

#include "PhysicsBenchAllocations.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long> g_mallocs{0};
}

namespace physics_bench {
long MallocCount() {
    return g_mallocs.load(std::memory_order_relaxed);
}
}  // namespace physics_bench

extern "C" {
void* malloc(size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t s) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, s);
}
void* realloc(void* p, size_t n) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void free(void* p) {
    __libc_free(p);
}
}
