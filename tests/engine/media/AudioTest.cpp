/*
 * Checks sound from the bytes of a WAV file up to the playing source. Clips are built in memory or
 * written to temporary assets and loaded by resource path, and the log is captured to see what a
 * refused file reports. The playback tests start sources and then step the world, whose fixed
 * frame time is their clock, so a clip ends after a known number of frames. Voices are counted
 * through the mixer's simulated output, and the last test drives such an output directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/SimulatedAudioOut.h"

using namespace engine;
using testing_support::TempAssets;
using testing_support::TestWorld;

namespace {

// Every sample is 7, since callers care about the length and layout only. A frame holds one sample
// per channel, so stereo needs twice as many samples as frames.
std::string Wav(int rate, int channels, int frames) {
    return AudioClip::EncodeWav(rate, channels,
                                std::vector<int16_t>(static_cast<size_t>(frames * channels), 7));
}

TEST(AudioClipTest, LengthComesFromTheSampleData) {
    struct Case {
        int rate, channels, frames;
        double length;
    };
    // Length is frames over rate, whatever the channel count: 11025 / 22050 = 0.5. A file without
    // samples is still a valid clip, 0 seconds long.
    const Case cases[] = {{22050, 1, 11025, 0.5}, {44100, 2, 44100, 1.0}, {8000, 1, 0, 0.0}};
    for (const Case& c : cases) {
        auto clip = AudioClip::FromWav("c", Wav(c.rate, c.channels, c.frames));
        ASSERT_TRUE(clip);
        EXPECT_DOUBLE_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->samples().size(), static_cast<size_t>(c.frames * c.channels));
    }
}

TEST(AudioClipTest, SkipsUnknownChunksAndRejectsWhatItCannotPlay) {
    std::string good = Wav(8000, 1, 800);
    // A LIST chunk of odd size (padded) between the format and the data.
    std::string withList =
        good.substr(0, 36) + std::string("LIST\x03\0\0\0abc\0", 12) + good.substr(36);
    // The first 36 bytes are the RIFF header and the format chunk, and the data chunk follows. The
    // inserted chunk declares 3 bytes but takes up 4, so a reader that skips the padding byte
    // wrongly would miss the data.
    auto clip = AudioClip::FromWav("l", withList);
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);

    std::string eightBit = good;
    // In the WAV header byte 34 starts the bits per sample, byte 20 the format code and byte 22
    // the channel count, each with its low byte first.
    eightBit[34] = 8;
    std::string floatFormat = good;
    floatFormat[20] = 3;
    std::string fiveChannels = good;
    fiveChannels[22] = 5;
    // The data chunk still declares its full size, 10 bytes more than are left.
    std::string truncated = good.substr(0, good.size() - 10);
    for (const std::string& bad :
         {std::string("not a wav at all"), eightBit, floatFormat, fiveChannels, truncated}) {
        std::string why;
        EXPECT_FALSE(AudioClip::FromWav("b", bad, &why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(AudioClipTest, LoadsByResourcePath) {
    TempAssets assets;
    assets.Write("resources/Audio/Sounds/0_Common/1_DoorOpen.wav", Wav(10000, 1, 2500));
    ScopedLogCapture log;
    // The path leaves out both the "resources/" folder and the ".wav" ending; the loader adds
    // them.
    auto clip = AudioClip::Load("Audio/Sounds/0_Common/1_DoorOpen");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);
    EXPECT_FALSE(AudioClip::Load("Audio/Sounds/0_Common/"));  // an empty slot: quiet
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(AudioClip::Load("Audio/Sounds/0_Common/Missing"));
    EXPECT_TRUE(log.Contains("Audio clip not found"));
}

// A file on disk loads to the same clip as its bytes do: the samples exactly (signs and byte
// order), whole frames only, whatever comes before the sound, and a cut-off file refused.
TEST(AudioClipTest, FilesLoadToTheSamplesTheyHold) {
    // The values catch lost signs, clipped extremes and swapped bytes: 0x0102 is 258 but would
    // read as 513. There are nine of them, so the last has no partner for the second channel.
    const std::vector<int16_t> stereo = {0, 1, -1, 32767, -32768, 0x0102, -300, 4660, 7};
    std::string plain = AudioClip::EncodeWav(8000, 2, stereo);
    // A long LIST chunk between the format and the data: the sound starts far into the file.
    std::string list(6000, 'x');
    // 0x1770 is 6000, the length of the filler, written low byte first.
    std::string longChunk =
        plain.substr(0, 36) + "LIST" + std::string("\x70\x17\0\0", 4) + list + plain.substr(36);
    std::string cut = plain.substr(0, plain.size() - 4);
    // Four whole stereo frames; the ninth sample is dropped on loading.
    const std::vector<int16_t> wholeFrames(stereo.begin(), stereo.end() - 1);
    struct Case {
        const char* what;
        std::string bytes;
        bool loads;
        std::vector<int16_t> samples;
    };
    // A format chunk saying something else: 16 bytes after "fmt " and its size.
    auto with = [&](size_t at, std::string value) {
        std::string b = plain;
        // The format fields start at byte 20, after 12 bytes of RIFF header and 8 of chunk header,
        // so 4 is the sample rate at byte 24 and 14 the bits per sample at byte 34.
        b.replace(20 + at, value.size(), value);
        return b;
    };
    // The byte strings give their length because they contain zeros, which would end a plain
    // literal early. 999 Hz is refused while other tests here load clips at 1000.
    const Case cases[] = {
        {"plain", plain, true, wholeFrames},
        {"1 Hz", with(4, std::string("\1\0\0\0", 4)), false, {}},
        {"999 Hz", with(4, std::string("\xe7\x03\0\0", 4)), false, {}},
        {"a billion Hz", with(4, std::string("\0\xca\x9a\x3b", 4)), false, {}},
        {"no channels", with(2, std::string("\0\0", 2)), false, {}},
        {"three channels", with(2, std::string("\3\0", 2)), false, {}},
        {"8-bit", with(14, std::string("\x08\0", 2)), false, {}},
        {"not PCM", with(0, std::string("\3\0", 2)), false, {}},
        {"more sound than file",
         plain.substr(0, 40) + std::string("\xff\xff\xff\x7f", 4) + plain.substr(44),
         false,
         {}},
        {"a long chunk before the sound", longChunk, true, wholeFrames},
        {"no sound in it", AudioClip::EncodeWav(8000, 2, {}), true, {}},
        {"cut off", cut, false, {}},
        {"empty", "", false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempAssets assets;
        assets.Write("resources/Audio/clip.wav", c.bytes);
        ScopedLogCapture log;
        auto clip = AudioClip::Load("Audio/clip");
        ASSERT_EQ(bool(clip), c.loads);
        if (!c.loads) {
            // One warning, and nothing to play.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
            EXPECT_TRUE(log.Contains("Audio clip"));
            continue;
        }
        EXPECT_EQ(clip->samples(), c.samples);
        EXPECT_EQ(clip->frames(), int64_t(c.samples.size() / 2));
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->sampleRate(), 8000);
        EXPECT_EQ(clip->name(), "Audio/clip");
        EXPECT_EQ(AudioClip::FromWav("b", c.bytes)->samples(), c.samples);
    }
}

// A whole table loaded at once (read by several threads) is the table loaded clip by clip:
// the same clips in the same places, the same gaps, the same log lines in the same order.
TEST(AudioClipTest, LoadingATableAtOnceIsLoadingItClipByClip) {
    TempAssets assets;
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("Audio/t/" + std::to_string(i));
        // Rate, channel count and length differ from clip to clip, so one put in the wrong place
        // shows up. The first has no frames and must still load.
        assets.Write("resources/" + names.back() + ".wav", Wav(1000 + 100 * i, 1 + i % 2, 50 * i));
    }
    assets.Write("resources/Audio/t/broken.wav", "RIFF....WAVEnot a chunk");
    // Each insert shifts what follows, so the final places are 3 for the missing clip, 6 for the
    // empty slot and 9 for the broken file, between clips that load.
    names.insert(names.begin() + 3, "Audio/t/missing");
    names.insert(names.begin() + 6, "Audio/t/");
    names.insert(names.begin() + 9, "Audio/t/broken");
    names.push_back("Audio/t/also-missing");
    // The views point into the strings in names, which must not change from here on.
    const std::vector<std::string_view> paths(names.begin(), names.end());

    ScopedLogCapture oneByOne;
    std::vector<std::shared_ptr<AudioClip>> expected;
    for (std::string_view p : paths) expected.push_back(AudioClip::Load(p));
    // A copy, because the same capture is cleared and used again for LoadAll.
    const auto expectedLines = oneByOne.lines();
    oneByOne.Clear();
    const std::vector<std::shared_ptr<AudioClip>> clips = AudioClip::LoadAll(paths);

    ASSERT_EQ(clips.size(), expected.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_EQ(bool(clips[i]), bool(expected[i]));
        if (!clips[i]) continue;
        EXPECT_EQ(clips[i]->name(), names[i]);
        EXPECT_EQ(clips[i]->sampleRate(), expected[i]->sampleRate());
        EXPECT_EQ(clips[i]->samples(), expected[i]->samples());
    }
    EXPECT_EQ(std::count(clips.begin(), clips.end(), nullptr), 4);
    ASSERT_EQ(expectedLines.size(), 3u);  // two missing, one broken; the gap is quiet
    ASSERT_EQ(oneByOne.lines().size(), expectedLines.size());
    for (size_t i = 0; i < expectedLines.size(); ++i)
        EXPECT_EQ(oneByOne.lines()[i].text, expectedLines[i].text);
}

class AudioSourceTest : public ::testing::Test {
  protected:
    TestWorld world{0.05};
    AudioSource* source = world.CreateObject("au_sound")->AddComponent<AudioSource>();
    // 500 frames at 1000 Hz are half a second, or ten of this world's 0.05 s frames.
    std::shared_ptr<AudioClip> halfSecond = AudioClip::FromWav("half", Wav(1000, 1, 500));
};

TEST_F(AudioSourceTest, OneShotPlaysForTheClipLengthThenFallsSilent) {
    world.Step();
    source->PlayOneShot(halfSecond);
    for (int i = 0; i < 9; ++i) {
        world.Step();
        EXPECT_TRUE(source->isPlaying()) << "frame " << i;
    }
    world.Step();  // 0.5 s after the start
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsMixOverTheClipAndStopSilencesAll) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(halfSecond);
    source->PlayOneShot(halfSecond, 0.5f);
    // Each one-shot gets a voice of its own beside the clip's, so three play at once.
    EXPECT_EQ(world.Service<AudioMixer>().simulated()->playingCount(), 3);
    // 1.5 seconds, long past the end of both one-shots, which leaves the loop.
    world.Step(30);
    EXPECT_TRUE(source->isPlaying());  // the looping clip
    EXPECT_EQ(world.Service<AudioMixer>().simulated()->playingCount(), 1);
    source->PlayOneShot(halfSecond);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndVolumeReachesIt) {
    source->SetClip(halfSecond);
    source->Play();
    world.Step(8);
    source->Play();  // restart: another half second
    // 0.8 seconds since the first Play but only 0.4 since the second, so the clip plays on only if
    // it was really restarted.
    world.Step(8);
    EXPECT_TRUE(source->isPlaying());
    source->SetVolume(0.25f);
    SimulatedAudioOut* out = world.Service<AudioMixer>().simulated();
    // The restart replaces the clip's voice; a second one beside it would make this 2.
    EXPECT_EQ(out->playingCount(), 1);
    world.Step(2);
    EXPECT_FALSE(source->isPlaying());
    source->SetVolume(2.0f);
    // A volume above 1 is cut to 1.
    EXPECT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffSilencesIt) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(halfSecond);  // an inactive source plays nothing
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, FoundByObjectName) {
    EXPECT_EQ(&AudioSource::Find(world, "au_sound"), source);
    // Find returns a reference, so a missing object is an exception and not a null to test for.
    EXPECT_THROW(AudioSource::Find(world, "au_music"), MissingObject);
}

TEST(AudioSourceFiles, SceneChannelWithClipPlaysOnAwake) {
    TempAssets assets;
    assets.Write("resources/Audio/Music/1_chooseLevel.wav", Wav(1000, 1, 1000));
    TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("T", R"({ "objects": [
        { "name": "au_music", "components": [ { "type": "AudioSource",
          "clip": "Audio/Music/1_chooseLevel", "loop": true, "volume": 0.5 } ] },
        { "name": "au_sound", "components": [ { "type": "AudioSource", "playOnAwake": false,
          "clip": "Audio/Music/1_chooseLevel" } ] } ] })"));
    AudioSource& music = AudioSource::Find(world, "au_music");
    // The scene does not mention playOnAwake for this source: it is on unless switched off, as it
    // is for au_sound.
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.volume(), 0.5f);
    EXPECT_FALSE(AudioSource::Find(world, "au_sound").isPlaying());
}

TEST(SimulatedAudioOutTest, PausedVoiceKeepsItsPlace) {
    TestWorld world{0.1};
    SimulatedAudioOut out(world);
    auto clip = AudioClip::FromWav("c", Wav(1000, 1, 500));
    world.Step();
    auto v = out.Start(clip, 1.0f, false);
    world.Step(3);
    // 0.3 of the 0.5 seconds have played. The ten paused frames must not count, so two frames of
    // 0.1 remain after the voice resumes.
    out.SetPaused(v, true);
    EXPECT_FALSE(out.IsPlaying(v));
    world.Step(10);
    out.SetPaused(v, false);
    EXPECT_TRUE(out.IsPlaying(v));
    world.Step(1);
    EXPECT_TRUE(out.IsPlaying(v));
    world.Step(1);
    EXPECT_FALSE(out.IsPlaying(v));
}

}  // namespace
