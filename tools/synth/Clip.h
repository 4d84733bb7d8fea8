#pragma once
// A mono clip at the game's synthesis rate (kSampleRate) in floating point, full scale
// +-1. Sounds are built by mixing into clips; a finished clip is written as a 16-bit PCM
// mono WAV file.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace synth {

class Clip {
  public:
    Clip() = default;
    // A silent clip of `seconds` (rounded to whole samples).
    explicit Clip(float seconds);
    static Clip OfSamples(size_t count);

    size_t Size() const { return samples_.size(); }
    float Seconds() const;
    float& operator[](size_t i) { return samples_[i]; }
    float operator[](size_t i) const { return samples_[i]; }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

    // Adds `other` times `gain`, starting at `atSeconds`; the part past the end is dropped.
    void Mix(const Clip& other, float atSeconds, float gain = 1.0f);
    void Scale(float gain);
    // Linear fades over the first / last `seconds`, ending at exactly zero.
    void FadeIn(float seconds);
    void FadeOut(float seconds);

    float Peak() const;
    float Rms() const;

    // Writes RIFF/WAVE, PCM 16-bit, one channel; creates missing folders. Samples beyond
    // full scale are clamped. Throws std::runtime_error when the file cannot be written.
    void WriteWav(const std::filesystem::path& file) const;

  private:
    std::vector<float> samples_;
};

}  // namespace synth
