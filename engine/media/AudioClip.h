#pragma once
// A sound loaded from a WAV file (RIFF/WAVE, 16-bit PCM, mono or stereo): its samples and its
// length. Clips are shared: sources, one-shots and the output hold them by shared_ptr.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // A clip by resource path without extension ("Audio/Sounds/0_Common/1_DoorOpen"), looked
    // up as a ".wav" resource. Null when the path names no file (a folder path such as
    // "Audio/Sounds/0_Common/" gives null quietly; a missing file is logged as a warning) or
    // the file is not a WAV this engine reads (logged as an error).
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // Several clips at once, as Load each (the same clips, nulls and log lines, in order);
    // large sets are read by a few threads together, and all are read when it returns.
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(
        const std::vector<std::string_view>& resourcePaths);
    // Parses WAV bytes; null with why set when they are not 16-bit PCM mono or stereo.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes,
                                              std::string* why = nullptr);
    // Builds a WAV file of 16-bit samples (interleaved when stereo); for tools and tests.
    static std::string EncodeWav(int sampleRate, int channels, const std::vector<int16_t>& samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int64_t frames() const { return frames_; }
    // Seconds.
    double length() const {
        return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0;
    }
    const std::vector<int16_t>& samples() const { return samples_; }

  private:
    // A clip of that format with room for `samples` samples.
    static std::shared_ptr<AudioClip> Sized(std::string name, int sampleRate, int channels,
                                            size_t samples);
    // A WAV file read with one read of its samples into the clip; null with why set.
    static std::shared_ptr<AudioClip> ReadWav(std::string name, const std::filesystem::path& path,
                                              std::string* why);

    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    std::vector<int16_t> samples_;
};

}  // namespace engine
