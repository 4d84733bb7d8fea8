#pragma once
// The seedable random source the whole game shares (jitter, random animations, particles).
// Deterministic across platforms: its own distributions, not the standard library's.

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // Uniform in [0, 1).
    float Value();
    // Uniform in [lo, hi] for floats, [lo, hi) for integers (hi <= lo gives lo).
    float Range(float lo, float hi);
    int Range(int lo, int hi);

    // The shared source; seeded by --seed (default 1).
    static Random& Shared();

  private:
    uint64_t s_[4] = {};
};

}  // namespace engine
