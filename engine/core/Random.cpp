/*
 * Expands one 64-bit seed into four state words and advances them by one step per draw, so the
 * same seed and the same order of calls give the same numbers. Value and both Range methods take
 * one draw each, except an empty range, which takes none.
 */
#include "engine/core/Random.h"

namespace engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextU64() {
    auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

float Random::Value() {
    return static_cast<float>(NextU64() >> 40) / static_cast<float>(1 << 24);
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // The top 24 bits over 2^24 - 1 can be exactly 1, so hi itself can come out.
    float v = lo + (hi - lo) * (static_cast<float>(NextU64() >> 40) / float((1 << 24) - 1));
    return v > hi ? hi : v;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return lo + static_cast<int>(NextU64() % span);
}

Random& Random::Shared() {
    static Random shared(1);
    return shared;
}

}  // namespace engine
