#pragma once
// The building blocks the sound recipes and the songs are made of: a table sine, envelopes
// and small generators that each return a fresh clip starting at its first sound. Noise
// generators take a seed, so a recipe renders the same samples every time.

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/synth/Clip.h"

namespace synth::gen {

// A curve over the clip's time in seconds (frequency in Hz, gain, filter centre...).
using Curve = std::function<float(float t)>;

// sin(2 pi cycles) from a table with linear interpolation.
float Sin(double cycles);

// Sharp attack then exponential decay with time constant `decay`.
float Perc(float t, float attack, float decay);
// Raised-cosine swell 0 -> 1 over [t0, t1].
float Smooth(float t, float t0, float t1);
// Exponential glide from a to b over `seconds`, then held at b.
Curve Glide(float a, float b, float seconds);
Curve Constant(float v);

// One partial of an additive tone: frequency ratio, gain and decay time constant.
struct Partial {
    float ratio;
    float gain;
    float decay;
};
// Sum of partials over a frequency curve; each partial is silent above 10 kHz.
Clip Additive(float seconds, const Curve& freq, const std::vector<Partial>& partials,
              float attack = 0.003f);

// Two-operator FM: carrier follows `freq`, modulator at `ratio` times it with the given
// index curve; `amp` shapes the whole note.
Clip Fm(float seconds, const Curve& freq, float ratio, const Curve& index, const Curve& amp);

// White noise through a band-pass whose centre follows `centre`, shaped by `amp`.
Clip BandNoise(float seconds, const Curve& centre, float q, const Curve& amp, uint64_t seed);
// White noise through a low-pass (cutoff curve), shaped by `amp`.
Clip LowNoise(float seconds, const Curve& cutoff, const Curve& amp, uint64_t seed);

// A short sharp contact click with a resonance at `freq` (tool on tray, latch, button).
Clip Click(float freq, float decay, uint64_t seed);
// A soft low impact (door, table stopping): sine dropping from freq*2 to freq.
Clip Thud(float freq, float seconds);
// A water bubble: a sine chirp rising from freq, fading in `seconds`.
Clip Bubble(float freq, float seconds);

// A voiced sound made of harmonics of `pitch` weighted by three formants that move from
// vowel `from` to vowel `to` along `blend` (0 to 1). Breath noise and a growl (a fast
// flutter of the voice) are mixed in by amount.
struct Vowel {
    float f1, f2, f3;
};
struct VoiceShape {
    float seconds;
    Curve pitch;
    Vowel from, to;
    Curve blend;
    Curve amp;
    float breath;  // 0..1
    float growl;   // 0..1
    uint64_t seed;
};
Clip Voice(const VoiceShape& v);

}  // namespace synth::gen
