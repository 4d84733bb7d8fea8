#pragma once
// Counts heap allocations made through malloc (operator new, Box2D's allocator) while the
// physics benchmarks run.

namespace physics_bench {
long MallocCount();
}
