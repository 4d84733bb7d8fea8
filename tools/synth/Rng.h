#pragma once
// A small seeded random source for the synthesiser (xorshift64*). Every sound and song seeds
// its own, so the generated files are the same bytes on every build.

#include <cstdint>

namespace synth {

class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (state_ == 0) state_ = 1;
    }
    uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Uniform integer in [lo, hi); lo when hi <= lo.
    int Int(int lo, int hi) {
        if (hi <= lo) return lo;
        return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo));
    }
    // Uniform in [-1, 1): white noise.
    float Noise() { return 2.0f * Unit() - 1.0f; }

  private:
    uint64_t state_;
};

}  // namespace synth
