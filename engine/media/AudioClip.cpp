#include "engine/media/AudioClip.h"

#include <cstring>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

uint32_t U32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}

uint16_t U16(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint16_t>(static_cast<unsigned char>(b[at + i])); };
    return static_cast<uint16_t>(u(0) | (u(1) << 8));
}

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

std::shared_ptr<AudioClip> Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view b,
                                              std::string* why) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return Fail(why, "not a RIFF/WAVE file");
    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (size > b.size() - body) return Fail(why, "a chunk runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) return Fail(why, "format chunk too short");
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            bits = U16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Fail(why, "sound data before its format");
            if (format != 1) return Fail(why, "only PCM sound is supported");
            if (bits != 16) return Fail(why, "only 16-bit samples are supported");
            if (channels != 1 && channels != 2) return Fail(why, "only mono or stereo");
            if (rate == 0 || rate > 384000) return Fail(why, "bad sample rate");
            auto clip = std::make_shared<AudioClip>();
            clip->name_ = std::move(name);
            clip->sampleRate_ = static_cast<int>(rate);
            clip->channels_ = channels;
            size_t count = size / 2;
            count -= count % channels;
            clip->samples_.resize(count);
            for (size_t i = 0; i < count; ++i)
                clip->samples_[i] = static_cast<int16_t>(U16(b, body + 2 * i));
            clip->frames_ = static_cast<int64_t>(count / channels);
            return clip;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return Fail(why, "no sound data");
}

std::string AudioClip::EncodeWav(int sampleRate, int channels,
                                 const std::vector<int16_t>& samples) {
    std::string out;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    // A folder path is an empty slot of a sound table: nothing to load, nothing to say.
    if (resourcePath.empty() || resourcePath.back() == '/') return nullptr;
    auto path = Resources::Resolve(resourcePath, {".wav"});
    if (!path) {
        Log::Warning(Str("Audio clip not found: ", resourcePath));
        return nullptr;
    }
    auto bytes = Assets::ReadText(*path);
    if (!bytes) {
        Log::Error(Str("Audio clip unreadable: ", path->string()));
        return nullptr;
    }
    std::string why;
    auto clip = FromWav(std::string(resourcePath), *bytes, &why);
    if (!clip) Log::Error(Str("Audio clip ", path->string(), ": ", why));
    return clip;
}

}  // namespace engine
