#include "engine/core/RoutineFramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define DENTIST_FRAMES_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DENTIST_FRAMES_ON_HEAP 1
#endif
#endif

namespace engine {

#if !DENTIST_FRAMES_ON_HEAP
namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 16;  // up to 1 KiB

struct FreeFrame {
    FreeFrame* next;
};

// Plain pointers: safe to use at any point of the thread's life.
constinit thread_local FreeFrame* t_free[kClasses] = {};

// The size class of a frame, or kClasses when it is too large to keep.
std::size_t ClassOf(std::size_t bytes) {
    std::size_t c = (bytes + kClassBytes - 1) / kClassBytes;
    return c == 0 ? 0 : c - 1;
}

}  // namespace
#endif

void* RoutineFramePool::Allocate(std::size_t bytes) {
#if !DENTIST_FRAMES_ON_HEAP
    std::size_t c = ClassOf(bytes);
    if (c < kClasses) {
        if (FreeFrame* f = t_free[c]) {
            t_free[c] = f->next;
            return f;
        }
        return ::operator new((c + 1) * kClassBytes);
    }
#endif
    return ::operator new(bytes);
}

void RoutineFramePool::Free(void* frame, std::size_t bytes) noexcept {
    if (!frame) return;
#if !DENTIST_FRAMES_ON_HEAP
    std::size_t c = ClassOf(bytes);
    if (c < kClasses) {
        auto* f = static_cast<FreeFrame*>(frame);
        f->next = t_free[c];
        t_free[c] = f;
        return;
    }
#endif
    ::operator delete(frame, bytes);
}

}  // namespace engine
