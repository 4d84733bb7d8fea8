/*
 * Holds a mono sample buffer and the operations that build it up: mixing, scaling, fading,
 * measuring and writing it out. Times in seconds become sample counts through SamplesFor, so clip
 * lengths, mix positions and fades all round the same way. WriteWav assembles the whole file in
 * memory before it touches the disk.
 */
#include "tools/synth/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/synth/SoundTable.h"

namespace synth {

namespace {
size_t SamplesFor(float seconds) {
    // Negative times count as zero, so a Mix at -0.5 s starts at the first sample.
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kSampleRate));
}

// Low byte first, as WAV requires, whatever the byte order of the machine.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
}  // namespace

Clip::Clip(float seconds) : samples_(SamplesFor(seconds), 0.0f) {}

Clip Clip::OfSamples(size_t count) {
    Clip c;
    c.samples_.assign(count, 0.0f);
    return c;
}

float Clip::Seconds() const {
    return static_cast<float>(samples_.size()) / kSampleRate;
}

void Clip::Mix(const Clip& other, float atSeconds, float gain) {
    const size_t start = SamplesFor(atSeconds);
    for (size_t i = 0; i < other.Size() && start + i < samples_.size(); ++i)
        samples_[start + i] += gain * other.samples_[i];
}

void Clip::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

void Clip::FadeIn(float seconds) {
    // A fade longer than the clip is shortened to fit. When n is 0 the loop doesn't run, so
    // nothing is divided by zero.
    const size_t n = std::min(SamplesFor(seconds), samples_.size());
    for (size_t i = 0; i < n; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Clip::FadeOut(float seconds) {
    const size_t n = std::min(SamplesFor(seconds), samples_.size());
    const size_t size = samples_.size();
    // Runs backwards from the last sample, which is multiplied by 0.
    for (size_t i = 0; i < n; ++i)
        samples_[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

float Clip::Peak() const {
    float p = 0.0f;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

float Clip::Rms() const {
    if (samples_.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

void Clip::WriteWav(const std::filesystem::path& file) const {
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 44 + dataBytes - 8.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (float s : samples_) {
        // Scaling by 32767 maps -1 and +1 to -32767 and 32767, both within int16_t.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace synth
