#pragma once
// A second-order filter (direct form I) with the usual audio-cookbook responses. The
// response can be changed between samples for sweeps; the state is kept.

namespace synth {

class Biquad {
  public:
    void LowPass(float freq, float q);
    void HighPass(float freq, float q);
    // Constant 0 dB peak gain band-pass.
    void BandPass(float freq, float q);
    float Process(float x);
    void Reset() { x1_ = x2_ = y1_ = y2_ = 0.0f; }

  private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
