// The sound player on the simulated mixer: music changes, delayed and period sounds.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Trace.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "game/treatment/Enumerators.h"
#include "game/ui/C_Audio.h"

using engine::AudioSource;
using game::ui::C_Audio;
using Scene = game::treatment::Enumerators::GameScene;
using testing_support::TestWorld;

namespace {

const char* kAudioScene = R"({"objects":[
  {"name":"Audio","components":[{"type":"C_Audio"}],"children":[
    {"name":"au_music","components":[{"type":"AudioSource","volume":0.8,"playOnAwake":false}]},
    {"name":"au_sound","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_sound2","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_sound3","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_soundLoop","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_soundLoopVolume","components":[{"type":"AudioSource","playOnAwake":false}]},
    {"name":"au_soundPeriod","components":[{"type":"AudioSource","playOnAwake":false}]}]}]})";

// Collects the slots played, per channel.
struct SoundLog : engine::TraceSink {
    SoundLog() { engine::Trace::AddSink(this); }
    ~SoundLog() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override {
        if (e.ev() == "sound") played.emplace_back(e.Find("slot")->i, e.Find("channel")->s);
    }
    std::vector<std::pair<int64_t, std::string>> played;
};

class C_AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneFromJson("_1_CHOOSE_LEVEL", kAudioScene));
        music = &AudioSource::Find(world, "au_music");
    }
    AudioSource& Channel(const char* name) { return AudioSource::Find(world, name); }
    std::string MusicName() const { return music->clip() ? music->clip()->name() : ""; }
    // Steps until no change runs; returns the frames it took.
    int RunChange(int limit = 1000) {
        int frames = 0;
        while (C_Audio::isChangingMusic() && frames < limit) {
            world.Step();
            ++frames;
        }
        return frames;
    }
    TestWorld world{1.0 / 60.0};
    AudioSource* music = nullptr;
};

}  // namespace

TEST_F(C_AudioTest, StartsWithTheWaitingRoomMusicAndTheFirstRequestChangesNothing) {
    ASSERT_EQ(C_Audio::instance()->gameObject()->name(), "Audio");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NE(MusicName().find("1_chooseLevel"), std::string::npos);
    C_Audio::f_PlayMusic(static_cast<int>(Scene::HIPPO_SCENE));
    EXPECT_FALSE(C_Audio::isChangingMusic());
    world.Step(10);
    EXPECT_NE(MusicName().find("1_chooseLevel"), std::string::npos);
}

TEST_F(C_AudioTest, ChangeFadesOutPausesAndFadesInToTheRememberedVolume) {
    C_Audio::f_PlayMusic(2);  // the first request
    C_Audio::f_PlayMusic(static_cast<int>(Scene::HIPPO_SCENE));
    ASSERT_TRUE(C_Audio::isChangingMusic());
    // Fade-out: volume falls; the old music still plays until it reaches 0.
    int fadeOutFrames = 0;
    while (MusicName().find("4_MusicHippo") == std::string::npos && fadeOutFrames < 500) {
        world.Step();
        ++fadeOutFrames;
    }
    double fadeOut = fadeOutFrames / 60.0;
    EXPECT_NEAR(fadeOut, 1.64, 0.05);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    // Pause at silence, then fade in.
    int pauseFrames = 0;
    while (music->volume() == 0.0f && pauseFrames < 500) {
        world.Step();
        ++pauseFrames;
    }
    EXPECT_NEAR(pauseFrames / 60.0, 0.377, 0.03);
    int fadeIn = RunChange();
    EXPECT_NEAR((fadeIn + 1) / 60.0, 1.12, 0.05);
    EXPECT_EQ(music->volume(), 0.8f) << "exactly the volume before the change";
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(C_AudioTest, OnlyTheLastRequestDuringAChangeIsCarriedOut) {
    C_Audio::f_PlayMusic(2);
    C_Audio::f_PlayMusic(static_cast<int>(Scene::LION_SCENE));
    world.Step(20);
    C_Audio::f_PlayMusic(static_cast<int>(Scene::CROCODILE_SCENE));
    C_Audio::f_PlayMusic(static_cast<int>(Scene::GORILLA_SCENE));
    std::vector<std::string> heard;
    for (int i = 0; i < 600 && C_Audio::isChangingMusic(); ++i) {
        world.Step();
        if (heard.empty() || heard.back() != MusicName()) heard.push_back(MusicName());
    }
    // The first change runs to its end, then the last request's change follows.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NE(heard[0].find("1_chooseLevel"), std::string::npos);
    EXPECT_NE(heard[1].find("3_MusicLion"), std::string::npos);
    EXPECT_NE(heard[2].find("5_MusicGorila"), std::string::npos);
    EXPECT_EQ(music->volume(), 0.8f);
}

TEST_F(C_AudioTest, RequestForThePlayingSceneStillFadesOutAndIn) {
    C_Audio::f_PlayMusic(2);
    C_Audio::f_PlayMusic(2);
    ASSERT_TRUE(C_Audio::isChangingMusic());
    world.Step(30);
    EXPECT_LT(music->volume(), 0.8f);
    RunChange();
    EXPECT_NE(MusicName().find("1_chooseLevel"), std::string::npos);
    EXPECT_EQ(music->volume(), 0.8f);
}

TEST_F(C_AudioTest, SceneWithoutMusicLeavesSilenceAndNoChangeRunning) {
    C_Audio::f_PlayMusic(2);
    C_Audio::f_PlayMusic(static_cast<int>(Scene::_0_MAIN_MENU));
    RunChange();
    world.Step(120);
    EXPECT_FALSE(C_Audio::isChangingMusic());
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(C_AudioTest, DelayedSoundWaitsForTheQueuedChannel) {
    SoundLog log;
    C_Audio::f_PlayOneShot(9, 0.0f);
    EXPECT_TRUE(log.played.empty()) << "a wait of 0 lasts until the next frame";
    world.Step();
    ASSERT_EQ(log.played.size(), 1u);
    EXPECT_EQ(log.played[0], (std::pair<int64_t, std::string>{9, "au_sound2"}));
    // While slot 9 sounds, the next queued sound waits.
    double slot9 = C_Audio::Clip(9)->length();
    C_Audio::f_PlayOneShot(10, 0.0f);
    int frames = 0;
    while (log.played.size() < 2 && frames < 600) {
        world.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, slot9, 2.0 / 60.0);
    EXPECT_EQ(log.played[1].first, 10);
}

TEST_F(C_AudioTest, PeriodChannelRestartsEveryPeriodAndAtOnceAfterStop) {
    SoundLog log;
    world.Step(60);  // the game has run longer than a period
    C_Audio::f_SetPeriod(12, 0.61f);
    // A tool calling every physics step for 2 s.
    struct Tool : engine::Component {
        void FixedUpdate() override {
            if (on) C_Audio::f_PlayPeriod();
        }
        bool on = true;
    };
    auto* tool = world.CreateObject("tool")->AddComponent<Tool>();
    std::vector<double> starts;
    for (int i = 0; i < 120; ++i) {
        size_t before = log.played.size();
        world.Step();
        if (log.played.size() > before) starts.push_back(engine::Time::timeAsDouble());
    }
    ASSERT_GE(starts.size(), 3u);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 0.62, 0.03);
    C_Audio::f_StopPeriod();
    EXPECT_FALSE(Channel("au_soundPeriod").isPlaying());
    size_t before = log.played.size();
    world.Step(2);
    EXPECT_EQ(log.played.size(), before + 1) << "starts again at once";
    tool->on = false;
}

TEST_F(C_AudioTest, EmptySlotsAreSilent) {
    SoundLog log;
    for (int slot : {14, 31, 43, 44}) {
        EXPECT_EQ(C_Audio::Clip(slot), nullptr) << slot;
        C_Audio::f_PlayOneShot(slot);
        C_Audio::f_PlayOneShot(slot, 0.0f);
        C_Audio::f_PlayLoop(slot);
    }
    world.Step(3);
    EXPECT_TRUE(log.played.empty());
    EXPECT_FALSE(Channel("au_sound").isPlaying());
    EXPECT_FALSE(Channel("au_soundLoop").isPlaying());
    for (int slot = 0; slot < C_Audio::SLOT_COUNT; ++slot) {
        if (slot == 14 || slot == 31 || slot == 43 || slot == 44) continue;
        EXPECT_NE(C_Audio::Clip(slot), nullptr) << "slot " << slot << " loaded";
    }
}

TEST_F(C_AudioTest, ASecondPlayerDestroysItself) {
    C_Audio* first = C_Audio::instance();
    ASSERT_TRUE(world.LoadSceneFromJson("HIPPO_SCENE", kAudioScene));
    world.Step();
    EXPECT_EQ(C_Audio::instance(), first);
    EXPECT_EQ(world.FindAll("Audio").size(), 1u);
}

TEST_F(C_AudioTest, APlayerArrivingWhileTheOldOneGoesTakesOver) {
    world.Destroy(C_Audio::instance()->gameObject());
    ASSERT_TRUE(world.LoadSceneFromJson("HIPPO_SCENE", kAudioScene));
    world.Step();
    ASSERT_NE(C_Audio::instance(), nullptr);
    EXPECT_EQ(world.FindAll("Audio").size(), 1u);
    EXPECT_EQ(C_Audio::instance()->gameObject(), world.FindAll("Audio").front());
}
