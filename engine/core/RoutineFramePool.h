#pragma once
// Keeps the memory of finished routines' coroutine frames for the next routine of about the
// same size, so a routine started again and again (a tool following the finger restarts its
// glide at every move) allocates only while the number of routines alive grows. Frames are
// kept per thread, in 64-byte size classes up to 1 KiB; larger frames go to the heap. The
// sanitizer build gives every frame to the heap, so a use after the end stays visible.

#include <cstddef>

namespace engine {

class RoutineFramePool {
  public:
    static void* Allocate(std::size_t bytes);
    static void Free(void* frame, std::size_t bytes) noexcept;
};

}  // namespace engine
