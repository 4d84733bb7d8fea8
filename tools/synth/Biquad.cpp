/*
 * Computes second-order filter coefficients from a frequency and a q, then filters one sample per
 * call. The three response methods take their angle terms from Prepare and pass raw coefficients
 * to Set; Process uses whatever Set stored last, together with the two previous inputs and
 * outputs.
 */
#include "tools/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/SoundTable.h"

namespace synth {

namespace {
struct Angle {
    float cosw, alpha;
};
Angle Prepare(float freq, float q) {
    const float nyquistSafe = 0.45f * static_cast<float>(kSampleRate);
    // The clamp keeps w strictly between 0 and pi, so alpha is positive and Set's divisor 1 +
    // alpha can't reach zero.
    const float f = std::clamp(freq, 10.0f, nyquistSafe);
    const float w = 2.0f * std::numbers::pi_v<float> * f / static_cast<float>(kSampleRate);
    return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}
}  // namespace

void Biquad::LowPass(float freq, float q) {
    const Angle a = Prepare(freq, q);
    Set((1 - a.cosw) / 2, 1 - a.cosw, (1 - a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::HighPass(float freq, float q) {
    const Angle a = Prepare(freq, q);
    Set((1 + a.cosw) / 2, -(1 + a.cosw), (1 + a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::BandPass(float freq, float q) {
    const Angle a = Prepare(freq, q);
    Set(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace synth
