#include "engine/media/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>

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

// Where a WAV file's sound lies: its format and the span of whole frames of samples.
struct WavLayout {
    int rate = 0, channels = 0;
    size_t dataAt = 0;   // byte offset of the first sample
    size_t samples = 0;  // 16-bit samples, whole frames only
};

enum class Parsed { Done, Failed, NeedMore };

// Walks the chunks of a WAV file of `total` bytes, of which `head` holds the first ones, up
// to its sound data. NeedMore when a chunk header or the format lies beyond head.
Parsed ParseWav(std::string_view head, size_t total, WavLayout& out, std::string* why) {
    auto fail = [&](const char* text) {
        if (why) *why = text;
        return Parsed::Failed;
    };
    if (total < 12) return fail("not a RIFF/WAVE file");
    if (head.size() < 12) return Parsed::NeedMore;
    if (head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return fail("not a RIFF/WAVE file");
    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    while (at + 8 <= total) {
        if (at + 8 > head.size()) return Parsed::NeedMore;
        std::string_view id = head.substr(at, 4);
        uint32_t size = U32(head, at + 4);
        size_t body = at + 8;
        if (size > total - body) return fail("a chunk runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) return fail("format chunk too short");
            if (body + 16 > head.size()) return Parsed::NeedMore;
            format = U16(head, body);
            channels = U16(head, body + 2);
            rate = U32(head, body + 4);
            bits = U16(head, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("sound data before its format");
            if (format != 1) return fail("only PCM sound is supported");
            if (bits != 16) return fail("only 16-bit samples are supported");
            if (channels != 1 && channels != 2) return fail("only mono or stereo");
            // Below 1 kHz nothing is a sound; above 384 kHz no device plays it.
            if (rate < 1000 || rate > 384000) return fail("bad sample rate");
            out.rate = static_cast<int>(rate);
            out.channels = channels;
            out.dataAt = body;
            out.samples = size / 2;
            out.samples -= out.samples % channels;
            return Parsed::Done;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return fail("no sound data");
}

// Samples as stored (little-endian) into the machine's order, in place.
void FromLittleEndian(std::vector<int16_t>& samples) {
    if constexpr (std::endian::native != std::endian::little) {
        for (int16_t& v : samples) {
            auto u = static_cast<uint16_t>(v);
            v = static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
        }
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Sized(std::string name, int sampleRate, int channels,
                                            size_t samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    clip->samples_.resize(samples);
    clip->frames_ = static_cast<int64_t>(samples / static_cast<size_t>(channels));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view b,
                                              std::string* why) {
    WavLayout wav;
    if (ParseWav(b, b.size(), wav, why) != Parsed::Done) return nullptr;
    auto clip = Sized(std::move(name), wav.rate, wav.channels, wav.samples);
    if (wav.samples > 0)  // an empty clip has no buffer to copy into
        std::memcpy(clip->samples_.data(), b.data() + wav.dataAt, wav.samples * 2);
    FromLittleEndian(clip->samples_);
    return clip;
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
    return LoadAll({resourcePath}).front();
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(
    const std::vector<std::string_view>& resourcePaths) {
    struct Item {
        std::optional<std::filesystem::path> file;
        std::shared_ptr<AudioClip> clip;
        std::string why;
    };
    std::vector<Item> items(resourcePaths.size());
    for (size_t i = 0; i < items.size(); ++i) {
        std::string_view p = resourcePaths[i];
        // A folder path is an empty slot of a sound table: nothing to load, nothing to say.
        if (!p.empty() && p.back() != '/') items[i].file = Resources::Resolve(p, {".wav"});
    }
    // The files are read by a few threads at once (reading and placing megabytes of music is
    // most of the game's start); each thread only reads files into its own clips, and all
    // have finished before the clips are handed out.
    std::atomic<size_t> next{0};
    auto read = [&] {
        for (size_t i; (i = next.fetch_add(1)) < items.size();) {
            Item& it = items[i];
            if (!it.file) continue;
            // A file's failure, whatever it is, is that clip's alone (and never leaves a
            // helper thread).
            try {
                it.clip = ReadWav(std::string(resourcePaths[i]), *it.file, &it.why);
            } catch (const std::bad_alloc&) {
                it.clip = nullptr;
                it.why = "not enough memory to read it";
            } catch (const std::exception& e) {
                it.clip = nullptr;
                it.why = e.what();
            }
        }
    };
    const size_t helpers =
        items.size() < 8 ? 0 : std::min<size_t>(3, std::thread::hardware_concurrency() / 2);
    std::vector<std::thread> threads;
    for (size_t h = 0; h < helpers; ++h) threads.emplace_back(read);
    read();
    for (std::thread& t : threads) t.join();
    // Told in the order asked for, as if loaded one by one.
    std::vector<std::shared_ptr<AudioClip>> clips;
    clips.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        std::string_view p = resourcePaths[i];
        Item& it = items[i];
        if (!p.empty() && p.back() != '/' && !it.file)
            Log::Warning(Str("Audio clip not found: ", p));
        else if (it.file && !it.clip)
            Log::Warning(Str("Audio clip ", it.file->string(), ": ", it.why));
        clips.push_back(std::move(it.clip));
    }
    return clips;
}

std::shared_ptr<AudioClip> AudioClip::ReadWav(std::string name, const std::filesystem::path& path,
                                              std::string* why) {
    // The chunk headers come first (a plain file's sound starts at byte 44); the samples are
    // then read straight into the clip, in one read of their size.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    auto unreadable = [&]() -> std::shared_ptr<AudioClip> {
        if (why) *why = "unreadable";
        return nullptr;
    };
    if (ec || !in) return unreadable();
    std::string head(static_cast<size_t>(std::min<std::uintmax_t>(size, 4096)), '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return unreadable();
    WavLayout wav;
    Parsed parsed = ParseWav(head, static_cast<size_t>(size), wav, why);
    if (parsed == Parsed::Failed) return nullptr;
    if (parsed == Parsed::NeedMore) {
        // Long chunks before the sound (rare): the whole file, then parsed as bytes.
        std::string bytes(static_cast<size_t>(size), '\0');
        in.seekg(0);
        if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return unreadable();
        return FromWav(std::move(name), bytes, why);
    }
    auto clip = Sized(std::move(name), wav.rate, wav.channels, wav.samples);
    in.seekg(static_cast<std::streamoff>(wav.dataAt));
    if (wav.samples > 0 && !in.read(reinterpret_cast<char*>(clip->samples_.data()),
                                    static_cast<std::streamsize>(wav.samples * 2)))
        return unreadable();
    FromLittleEndian(clip->samples_);
    return clip;
}

}  // namespace engine
