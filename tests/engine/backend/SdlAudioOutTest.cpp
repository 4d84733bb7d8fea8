// The SDL mixer output on SDL's "dummy" audio driver, which plays (into nothing) on real
// channels, and the silent fallback, with one warning, when no device opens.

#include "engine/backend/sdl/SdlAudioOut.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"

namespace {

using engine::AudioClip;
using engine::SdlAudioOut;

// Sets SDL_AUDIODRIVER for one test.
class AudioDriver {
  public:
    // SDL reads the variable when audio is opened, so this object has to exist before
    // SdlAudioOut::Open is called.
    explicit AudioDriver(const char* name) {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        had_ = old != nullptr;
        // Copied, because setenv may invalidate the pointer that getenv returned.
        if (had_) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // A variable that was not set before is removed again, as an empty value is not the same
        // as none.
        if (had_)
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    bool had_ = false;
    std::string old_;
};

std::shared_ptr<AudioClip> Tone(int rate, int channels, double seconds) {
    // One value per channel and time step: 30 seconds at 44100 Hz in stereo are 2646000 samples.
    std::vector<int16_t> samples(size_t(rate * seconds) * size_t(channels));
    // A sawtooth that repeats every 50 values, from -10000 to 49 * 400 - 10000 = 9600, well inside
    // 16 bits.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((i % 50) * 400 - 10000);
    return AudioClip::FromWav("tone", AudioClip::EncodeWav(rate, channels, samples));
}

class SdlAudioOutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        out = SdlAudioOut::Open();
        if (!out) GTEST_SKIP() << "SDL's dummy audio driver did not open";
    }
    // Declared before the output, so the driver name is set by the time SetUp opens it and is put
    // back only after the output member is destroyed.
    AudioDriver driver{"dummy"};
    std::shared_ptr<SdlAudioOut> out;
};

TEST_F(SdlAudioOutTest, AVoicePlaysOnItsChannelUntilStopped) {
    // Thirty seconds of sound, so the voice cannot run out by itself during the checks.
    auto v = out->Start(Tone(44100, 2, 30), 0.5f, false);
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(out->IsPlaying(v));
    EXPECT_NEAR(out->VolumeOf(v), 0.5f, 0.01f);
    out->SetVolume(v, 0.25f);
    EXPECT_NEAR(out->VolumeOf(v), 0.25f, 0.01f);
    out->SetPaused(v, true);
    EXPECT_FALSE(out->IsPlaying(v));
    out->SetPaused(v, false);
    EXPECT_TRUE(out->IsPlaying(v));
    out->Stop(v);
    EXPECT_FALSE(out->IsPlaying(v));
    out->Stop(v);  // a voice that ended is ignored
    out->SetVolume(v, 1);
    // A voice that is over reports volume 0, so the SetVolume above had no effect.
    EXPECT_EQ(out->VolumeOf(v), 0.0f);
}

TEST_F(SdlAudioOutTest, ClipsOfOtherFormatsAndLoopsMixTogether) {
    auto music = out->Start(Tone(22050, 1, 0.5), 1.0f, true);
    auto shot = out->Start(Tone(48000, 2, 30), 2.0f, false);  // volume kept inside 0..1
    ASSERT_NE(music, 0u);
    ASSERT_NE(shot, 0u);
    EXPECT_NE(music, shot);
    EXPECT_TRUE(out->IsPlaying(music));
    EXPECT_TRUE(out->IsPlaying(shot));
    EXPECT_NEAR(out->VolumeOf(shot), 1.0f, 0.01f);
    out->Stop(shot);
    EXPECT_TRUE(out->IsPlaying(music));
}

TEST_F(SdlAudioOutTest, WhenEveryChannelIsBusyANewSoundIsDropped) {
    auto clip = Tone(44100, 2, 30);
    std::vector<engine::AudioOut::Voice> voices;
    // Looping voices do not end by themselves, so the channels stay taken.
    for (int i = 0; i < SdlAudioOut::kChannels; ++i) voices.push_back(out->Start(clip, 1, true));
    for (auto v : voices) EXPECT_TRUE(out->IsPlaying(v));
    // Start answers 0, the value for no voice, and does not cut off a sound that is playing.
    EXPECT_EQ(out->Start(clip, 1, false), 0u);
    // A stopped voice frees its channel; the next voice takes it and the old one stays over.
    out->Stop(voices[3]);
    auto next = out->Start(clip, 1, false);
    EXPECT_NE(next, 0u);
    EXPECT_TRUE(out->IsPlaying(next));
    // The old number must not answer for the new voice, even though that one uses the freed
    // channel.
    EXPECT_FALSE(out->IsPlaying(voices[3]));
}

TEST_F(SdlAudioOutTest, HoldingForAPauseKeepsTheGamesOwnPauses) {
    auto clip = Tone(44100, 2, 30);
    auto music = out->Start(clip, 1, true);
    auto paused = out->Start(clip, 1, false);
    out->SetPaused(paused, true);
    out->HoldAll(true);
    EXPECT_FALSE(out->IsPlaying(music));
    out->HoldAll(true);  // holding twice changes nothing
    // One release undoes both holds, so holds are not counted. The voice that the game paused
    // itself must stay paused.
    out->HoldAll(false);
    EXPECT_TRUE(out->IsPlaying(music));
    EXPECT_FALSE(out->IsPlaying(paused));
}

TEST(SdlAudioOutOpenTest, NoDeviceGivesNoOutputAndOneWarningThatSoundIsOff) {
    AudioDriver driver("no-such-driver");
    engine::ScopedLogCapture log;
    EXPECT_EQ(SdlAudioOut::Open(), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("sound is off"));
}

}  // namespace

TEST_F(SdlAudioOutTest, PreparedClipsPlayWhetherConvertedQueuedOrInConversion) {
    // Started in the reverse order they were handed over: the last ones are still queued,
    // some are being converted, the first are ready.
    std::vector<std::shared_ptr<AudioClip>> clips;
    const int rates[] = {22050, 44100, 48000, 11025};
    // The rates go round in fours and the channels in twos, so the clips differ in format: 22050
    // mono, 44100 stereo, 48000 mono, 11025 stereo, and again.
    for (int i = 0; i < 12; ++i) clips.push_back(Tone(rates[i % 4], 1 + i % 2, 2.0));
    for (const auto& c : clips) out->Prepare(c);
    out->Prepare(clips.front());  // twice is once
    for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
        // Start has to give a playing voice whatever stage the clip's preparation has reached.
        auto v = out->Start(*it, 1.0f, false);
        EXPECT_NE(v, 0u);
        EXPECT_TRUE(out->IsPlaying(v));
    }
}

// SDL fills its converter table the first time a conversion is built, without a lock: Open
// fills it on its own thread before the worker that converts prepared clips can start.
TEST_F(SdlAudioOutTest, TheConvertersAreSetUpBeforeTheWorkerStarts) {
    EXPECT_TRUE(out->convertersSetUp());
    EXPECT_FALSE(out->workerStarted()) << "only the first Prepare starts it";
    auto clip = Tone(22050, 1, 0.5);
    out->Prepare(clip);
    EXPECT_TRUE(out->workerStarted());
    EXPECT_NE(out->Start(clip, 1.0f, false), 0u);
}

TEST(SdlAudioOutShutdown, ClosingWithClipsStillQueuedNeitherHangsNorLeaks) {
    AudioDriver driver{"dummy"};
    auto out = SdlAudioOut::Open();
    if (!out) GTEST_SKIP() << "SDL's dummy audio driver did not open";
    for (int i = 0; i < 30; ++i) out->Prepare(Tone(22050, 1, 5.0));
    // Gives up the test's hold on the output right after thirty five-second clips were handed
    // over, so that closing meets unfinished work; a hang would keep the test from returning.
    out.reset();
}

// A clip whose conversion to the device would be too large (a low rate stretched to the
// device's, met by the worker first) is not played, with one warning; the game goes on and
// other sounds still play.
TEST_F(SdlAudioOutTest, AClipTooLargeToConvertIsNotPlayedAndEndsNothing) {
    auto stretched = AudioClip::FromWav(
        "stretched", AudioClip::EncodeWav(1000, 1, std::vector<int16_t>(size_t(7) << 20, 100)));
    ASSERT_TRUE(stretched);
    engine::ScopedLogCapture log;
    out->Prepare(stretched);  // the worker meets it first
    EXPECT_EQ(out->Start(stretched, 1.0f, false), 0u);
    EXPECT_EQ(log.Count("cannot be played"), 1) << "one warning";
    EXPECT_NE(out->Start(Tone(22050, 1, 1), 1.0f, false), 0u);
}
