/*
 * Renders clips sample by sample from curves of time, using a table sine, accumulated phases and
 * filtered noise. Additive, Fm, BandNoise, LowNoise and Voice hold the sample loops, while Click,
 * Thud and Bubble only combine them with chosen settings. Oscillator phases are kept in cycles,
 * the unit Sin expects. Each noise source is a local Rng, so the result depends on the arguments
 * alone.
 */
#include "tools/synth/Generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/synth/Biquad.h"
#include "tools/synth/Rng.h"
#include "tools/synth/SoundTable.h"

namespace synth::gen {

namespace {
constexpr float kDt = 1.0f / static_cast<float>(kSampleRate);
constexpr int kTableSize = 4096;

// The extra last entry lets Sin read entry i + 1 without wrapping.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[static_cast<size_t>(i)] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
        return t;
    }();
    return table;
}

float Time(size_t i) {
    return static_cast<float>(i) * kDt;
}
}  // namespace

float Sin(double cycles) {
    // floor, unlike truncation, also handles negative phases: -0.25 becomes 0.75. A tiny negative
    // phase can round up to exactly 1, and the min below then keeps the index inside the table.
    const double frac = cycles - std::floor(cycles);
    const double pos = frac * kTableSize;
    const int i = std::min(static_cast<int>(pos), kTableSize - 1);
    const float f = static_cast<float>(pos - i);
    const auto& t = SineTable();
    return t[static_cast<size_t>(i)] +
           f * (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]);
}

float Perc(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    // With an attack of 0 this line is skipped, so there is no division by zero; the curve starts
    // at 1.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Smooth(float t, float t0, float t1) {
    // These two tests also cover t0 == t1, which would otherwise divide by zero.
    if (t <= t0) return 0.0f;
    if (t >= t1) return 1.0f;
    const float x = (t - t0) / (t1 - t0);
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
}

Curve Glide(float a, float b, float seconds) {
    return [a, b, seconds](float t) {
        const float x = std::clamp(t / seconds, 0.0f, 1.0f);
        // Equal times give equal pitch ratios: from 130 to 52 the halfway value is about 82, not
        // 91. Both ends must be nonzero and of the same sign.
        return a * std::pow(b / a, x);
    };
}

Curve Constant(float v) {
    return [v](float) { return v; };
}

Clip Additive(float seconds, const Curve& freq, const std::vector<Partial>& partials,
              float attack) {
    Clip c(seconds);
    std::vector<double> phase(partials.size(), 0.0);
    std::vector<float> level(partials.size()), fall(partials.size());
    for (size_t k = 0; k < partials.size(); ++k) {
        level[k] = partials[k].gain;
        // A per-sample factor that brings the level to 1/e after `decay` seconds, which saves an
        // exp call per partial and sample.
        fall[k] = std::exp(-kDt / partials[k].decay);
    }
    for (size_t i = 0; i < c.Size(); ++i) {
        const float t = Time(i);
        const float f = freq(t);
        const float a = t < attack ? t / attack : 1.0f;
        float s = 0.0f;
        for (size_t k = 0; k < partials.size(); ++k) {
            const float pf = f * partials[k].ratio;
            // Adding up the phase, rather than computing frequency times t, keeps the wave
            // continuous while the frequency moves.
            phase[k] += static_cast<double>(pf * kDt);
            // Phase and level still advance while a partial is muted, so it comes back in step if
            // the frequency drops again.
            if (pf < 10000.0f) s += level[k] * Sin(phase[k]);
            level[k] *= fall[k];
        }
        c[i] = a * s;
    }
    return c;
}

Clip Fm(float seconds, const Curve& freq, float ratio, const Curve& index, const Curve& amp) {
    Clip c(seconds);
    double pc = 0.0, pm = 0.0;
    for (size_t i = 0; i < c.Size(); ++i) {
        const float t = Time(i);
        const float f = freq(t);
        pm += static_cast<double>(f * ratio * kDt);
        pc += static_cast<double>(f * kDt);
        // The index is in radians, so it is divided by 2 pi to match Sin's cycles.
        c[i] = amp(t) * Sin(pc + index(t) * Sin(pm) / (2.0 * std::numbers::pi));
    }
    return c;
}

Clip BandNoise(float seconds, const Curve& centre, float q, const Curve& amp, uint64_t seed) {
    Clip c(seconds);
    Rng rng(seed);
    Biquad bp;
    for (size_t i = 0; i < c.Size(); ++i) {
        const float t = Time(i);
        // Coefficients are refreshed every 16 samples to save trigonometry. Sample 0 is included,
        // so the filter is set before its first use.
        if (i % 16 == 0) bp.BandPass(centre(t), q);
        c[i] = amp(t) * bp.Process(rng.Noise());
    }
    return c;
}

Clip LowNoise(float seconds, const Curve& cutoff, const Curve& amp, uint64_t seed) {
    Clip c(seconds);
    Rng rng(seed);
    Biquad lp;
    for (size_t i = 0; i < c.Size(); ++i) {
        const float t = Time(i);
        if (i % 16 == 0) lp.LowPass(cutoff(t), 0.707f);
        c[i] = amp(t) * lp.Process(rng.Noise());
    }
    return c;
}

Clip Click(float freq, float decay, uint64_t seed) {
    // After seven decay constants the noise is down to about 0.001, so the end is inaudible.
    const float seconds = std::max(0.03f, decay * 7.0f);
    Clip c = BandNoise(
        seconds, Constant(freq), 6.0f, [decay](float t) { return Perc(t, 0.0005f, decay); }, seed);
    const Clip body =
        Additive(seconds, Constant(freq * 0.5f), {{1.0f, 0.35f, decay * 1.5f}}, 0.0005f);
    c.Mix(body, 0.0f);
    return c;
}

Clip Thud(float freq, float seconds) {
    Clip c = Additive(seconds, Glide(freq * 2.0f, freq, 0.05f),
                      {{1.0f, 1.0f, seconds * 0.25f}, {2.0f, 0.2f, seconds * 0.1f}}, 0.002f);
    // The noise seed is fixed, so thuds with equal arguments are identical.
    c.Mix(LowNoise(
              0.08f, Constant(freq * 6.0f), [](float t) { return Perc(t, 0.001f, 0.015f); }, 7),
          0.0f, 0.6f);
    return c;
}

Clip Bubble(float freq, float seconds) {
    return Additive(seconds, Glide(freq, freq * 1.8f, seconds), {{1.0f, 1.0f, seconds * 0.35f}},
                    0.002f);
}

Clip Voice(const VoiceShape& v) {
    Clip c(v.seconds);
    Rng rng(v.seed);
    constexpr int kHarmonics = 48;
    std::array<double, kHarmonics> phase{};
    Biquad breathFilter;
    float flutter = 0.0f;
    for (size_t i = 0; i < c.Size(); ++i) {
        const float t = Time(i);
        const float f0 = v.pitch(t);
        const float b = std::clamp(v.blend(t), 0.0f, 1.0f);
        const std::array<float, 3> formant{v.from.f1 + b * (v.to.f1 - v.from.f1),
                                           v.from.f2 + b * (v.to.f2 - v.from.f2),
                                           v.from.f3 + b * (v.to.f3 - v.from.f3)};
        constexpr std::array<float, 3> width{90.0f, 130.0f, 180.0f};
        constexpr std::array<float, 3> level{1.0f, 0.55f, 0.25f};
        // The growl: a slightly irregular flutter of the voice's loudness near 28 Hz.
        flutter += (rng.Noise() * 0.5f) * 0.02f;
        // Pulls the random walk back toward zero, so the flutter's phase wanders but doesn't drift
        // away.
        flutter *= 0.995f;
        const float rough = 1.0f - v.growl * 0.45f * (0.5f + 0.5f * Sin(28.0 * t + flutter));
        float s = 0.0f;
        for (int k = 1; k <= kHarmonics; ++k) {
            const float hf = f0 * static_cast<float>(k);
            // Harmonics rise with k, so the rest are above the limit too. A pitch of 200 Hz uses
            // 27 of them.
            if (hf > 5500.0f) break;
            phase[static_cast<size_t>(k - 1)] += static_cast<double>(hf * kDt);
            float g = 0.0f;
            for (size_t j = 0; j < 3; ++j) {
                // One width away from a formant's centre its contribution is halved.
                const float d = (hf - formant[j]) / width[j];
                g += level[j] / (1.0f + d * d);
            }
            s += g * Sin(phase[static_cast<size_t>(k - 1)]) / std::sqrt(static_cast<float>(k));
        }
        if (i % 16 == 0) breathFilter.BandPass(formant[1], 1.5f);
        // This is the second draw from rng in each sample, after the flutter's. Adding or
        // reordering draws changes every voice.
        const float breath = breathFilter.Process(rng.Noise()) * v.breath * 1.5f;
        c[i] = v.amp(t) * (rough * s * (1.0f - 0.5f * v.breath) + breath);
    }
    return c;
}

}  // namespace synth::gen
