// Checks the clips the build synthesised: every sound slot and music loop the sound player
// loads exists where the game looks for it, is a 16-bit mono WAV at the synthesis rate,
// lasts as long as its use needs, is levelled (audible, under the -1 dBFS ceiling) and
// starts, ends or loops without a click. The empty slots have no file. Running the
// synthesiser again gives the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Assets.h"
#include "tools/synth/SoundTable.h"

namespace synth {
// Readable parameter names in test output.
void PrintTo(const SoundSlot& s, std::ostream* os) {
    *os << s.slot << " " << s.path;
}
void PrintTo(const MusicTrack& t, std::ostream* os) {
    *os << t.scene << " " << t.path;
}
}  // namespace synth

namespace {

namespace fs = std::filesystem;
using synth::ClipUse;

fs::path GeneratedResources() {
    return fs::path(DENTIST_BUILD_DIR) / "assets" / "resources";
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<float> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }
    float Peak() const {
        float p = 0.0f;
        for (float s : samples) p = std::max(p, std::fabs(s));
        return p;
    }
    float Rms() const {
        double sum = 0.0;
        for (float s : samples) sum += static_cast<double>(s) * s;
        return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
    }
    // The step from the last sample back to the first, against the typical step between
    // neighbouring samples (RMS of the differences). A seamless loop gives a ratio near 1.
    float SeamRatio() const {
        double sum = 0.0;
        for (size_t i = 1; i < samples.size(); ++i) {
            const double d = samples[i] - samples[i - 1];
            sum += d * d;
        }
        const double typical = std::sqrt(sum / static_cast<double>(samples.size() - 1));
        return static_cast<float>(std::fabs(samples.front() - samples.back()) /
                                  std::max(typical, 1e-6));
    }
};

uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Reads a RIFF/WAVE file chunk by chunk; nullopt when it is not one or has no sound data.
std::optional<Wav> ReadWav(const fs::path& p) {
    const std::string b = ReadBytes(p);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Wav w;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = U32(b, at + 4);
        const size_t body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            w.format = U16(b, body);
            w.channels = U16(b, body + 2);
            w.rate = static_cast<int>(U32(b, body + 4));
            w.bits = U16(b, body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat && w.bits == 16) {
            for (size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<int16_t>(U16(b, body + i)) / 32768.0f);
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData || w.samples.empty()) return std::nullopt;
    return w;
}

float Db(float v) {
    return v > 0.0f ? 20.0f * std::log10(v) : -120.0f;
}

// What each slot is for, and the length that fits it. Period slots are checked against
// their period instead (a clip about one period long).
struct Expectation {
    int slot;
    const char* use;
    float minSeconds, maxSeconds;
};

constexpr Expectation kExpectations[] = {
    {0, "chime when an animal is chosen", 0.3f, 2.0f},
    {1, "door opening creak", 0.5f, 2.0f},
    {2, "door closing creak and thud", 0.4f, 1.5f},
    {3, "rising whoosh of the chair", 0.6f, 2.0f},
    {4, "falling whoosh of the chair", 0.6f, 2.0f},
    {5, "table sliding in", 0.3f, 1.2f},
    {6, "table sliding out", 0.3f, 1.2f},
    {7, "hint ping", 0.2f, 1.5f},
    {8, "celebration sparkle", 0.3f, 2.0f},
    {9, "tool picked up click", 0.03f, 0.4f},
    {10, "tool put down click", 0.03f, 0.4f},
    {11, "button click", 0.03f, 0.4f},
    {13, "balloon celebration", 0.8f, 3.0f},
    {15, "crocodile opening its mouth", 0.5f, 2.0f},
    {17, "air suction loop", 2.0f, 10.0f},
    {20, "probe tick", 0.05f, 0.5f},
    {21, "filling squish", 0.15f, 1.0f},
    {22, "crocodile's sigh of relief", 0.8f, 2.5f},
    {23, "lion opening its mouth", 0.5f, 2.0f},
    {24, "syringe squirt", 0.15f, 1.0f},
    {25, "extraction clip snip", 0.1f, 0.6f},
    {27, "lion's sigh of relief", 0.8f, 2.5f},
    {28, "gel squeezed out", 0.2f, 1.2f},
    {29, "bin tray coming in", 0.3f, 1.2f},
    {30, "bin tray going back", 0.3f, 1.2f},
    {32, "hippo opening its mouth", 0.5f, 2.0f},
    {33, "hippo's sigh of relief", 0.8f, 2.5f},
    {34, "x-ray finds a sore tooth", 0.2f, 1.2f},
    {35, "x-ray picture shown", 0.3f, 1.5f},
    {36, "pus shown", 0.2f, 1.2f},
    {40, "gorilla opening its mouth", 0.5f, 2.0f},
    {41, "gorilla's sigh of relief", 0.8f, 2.5f},
    {42, "bracket set", 0.2f, 1.5f},
    {45, "not yet, for a tool pressed too early", 0.3f, 1.0f},
};

const Expectation* ExpectationFor(int slot) {
    for (const Expectation& e : kExpectations)
        if (e.slot == slot) return &e;
    return nullptr;
}

constexpr float kCeilingDb = -0.9f;        // levelled to -1 dBFS; a little room for rounding
constexpr float kQuietestPeakDb = -20.0f;  // below this a clip would be hard to hear
constexpr float kEdge = 0.01f;             // start and end of a one-shot or period clip
constexpr float kSeam = 3.0f;              // loop seam against the typical sample step

class SoundSlotTest : public ::testing::TestWithParam<synth::SoundSlot> {};

TEST_P(SoundSlotTest, ClipFitsItsUse) {
    const synth::SoundSlot& slot = GetParam();
    const auto found = engine::Resources::Resolve(slot.path, {".wav"});
    if (slot.use == ClipUse::Empty) {
        EXPECT_FALSE(found.has_value())
            << "slot " << slot.slot << " must stay empty, found " << found->string();
        return;
    }
    ASSERT_TRUE(found.has_value()) << "slot " << slot.slot << " has no clip at " << slot.path;
    const auto wav = ReadWav(*found);
    ASSERT_TRUE(wav.has_value()) << found->string() << " is not a readable WAV file";
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_EQ(wav->rate, synth::kSampleRate);

    if (slot.use == ClipUse::Period) {
        // Restarted every period: shorter leaves a gap, longer is cut off.
        EXPECT_LE(wav->Seconds(), slot.period + 0.001f) << slot.path;
        EXPECT_GE(wav->Seconds(), 0.9f * slot.period) << slot.path;
    } else {
        const Expectation* e = ExpectationFor(slot.slot);
        ASSERT_NE(e, nullptr) << "no expected length for slot " << slot.slot;
        EXPECT_GE(wav->Seconds(), e->minSeconds) << e->use;
        EXPECT_LE(wav->Seconds(), e->maxSeconds) << e->use;
    }

    const float peakDb = Db(wav->Peak());
    EXPECT_LE(peakDb, kCeilingDb) << slot.path;
    EXPECT_GE(peakDb, kQuietestPeakDb) << slot.path;
    // Working sounds run for long stretches and sit a little lower than the rest.
    const bool working = slot.use != ClipUse::OneShot;
    const float rmsDb = Db(wav->Rms());
    EXPECT_GE(rmsDb, working ? -26.0f : -30.0f) << slot.path;
    EXPECT_LE(rmsDb, working ? -18.0f : -14.0f) << slot.path;

    if (slot.use == ClipUse::Loop) {
        EXPECT_LT(wav->SeamRatio(), kSeam) << slot.path << " clicks where it repeats";
    } else {
        EXPECT_LT(std::fabs(wav->samples.front()), kEdge) << slot.path << " starts with a click";
        EXPECT_LT(std::fabs(wav->samples.back()), kEdge) << slot.path << " ends with a click";
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, SoundSlotTest, ::testing::ValuesIn(synth::kSoundSlots),
                         [](const ::testing::TestParamInfo<synth::SoundSlot>& info) {
                             return "Slot" + std::to_string(info.param.slot);
                         });

class MusicTrackTest : public ::testing::TestWithParam<synth::MusicTrack> {};

TEST_P(MusicTrackTest, LoopFitsTheScene) {
    const synth::MusicTrack& track = GetParam();
    const auto found = engine::Resources::Resolve(track.path, {".wav"});
    ASSERT_TRUE(found.has_value()) << track.scene << " has no music at " << track.path;
    const auto wav = ReadWav(*found);
    ASSERT_TRUE(wav.has_value()) << found->string() << " is not a readable WAV file";
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_EQ(wav->rate, synth::kSampleRate);
    EXPECT_GE(wav->Seconds(), 30.0f);
    EXPECT_LE(wav->Seconds(), 60.0f);
    EXPECT_LE(Db(wav->Peak()), kCeilingDb);
    const float rmsDb = Db(wav->Rms());
    EXPECT_GE(rmsDb, -26.0f);
    EXPECT_LE(rmsDb, -14.0f);
    EXPECT_LT(wav->SeamRatio(), kSeam) << track.path << " clicks where it repeats";
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicTrackTest, ::testing::ValuesIn(synth::kMusicTracks),
                         [](const ::testing::TestParamInfo<synth::MusicTrack>& info) {
                             return std::string(info.param.scene);
                         });

// Each loop has its own tempo, so no two last equally long (sixteen bars each).
TEST(MusicTracks, EveryLoopHasItsOwnTempo) {
    std::set<size_t> lengths;
    for (const synth::MusicTrack& t : synth::kMusicTracks) {
        const auto wav = ReadWav(GeneratedResources() / (std::string(t.path) + ".wav"));
        ASSERT_TRUE(wav.has_value()) << t.path;
        EXPECT_TRUE(lengths.insert(wav->samples.size()).second) << t.path;
    }
}

// The synthesiser run again into an empty folder writes the same bytes as the build did.
TEST(Synthesiser, SameBytesOnEveryRun) {
    const fs::path out = testing_support::MakeTempDir("synth");
    const std::string command = std::string("\"") + DENTIST_BUILD_DIR +
                                "/tools/synth/dentist_synth\" --out \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> paths;
    for (const synth::SoundSlot& s : synth::kSoundSlots)
        if (s.use != ClipUse::Empty) paths.emplace_back(s.path);
    for (const synth::MusicTrack& t : synth::kMusicTracks) paths.emplace_back(t.path);
    for (const std::string& p : paths) {
        const std::string again = ReadBytes(out / (p + ".wav"));
        const std::string built = ReadBytes(GeneratedResources() / (p + ".wav"));
        EXPECT_FALSE(again.empty()) << p;
        EXPECT_TRUE(again == built) << p << " differs between runs";
    }
    std::error_code ec;
    fs::remove_all(out, ec);
}

}  // namespace
