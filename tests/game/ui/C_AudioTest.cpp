// The sound player on the simulated mixer: music changes, delayed and period sounds, and the
// grown-ups' sound and music switches on every channel.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Trace.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/ParentSettings.h"
#include "game/treatment/Enumerators.h"
#include "game/ui/C_Audio.h"

using engine::AudioSource;
using game::services::ParentSettings;
using game::ui::C_Audio;
using Scene = game::treatment::Enumerators::GameScene;
using testing_support::TestWorld;

namespace {

// The player sits on the parent and its channels are children found by name. No source plays on
// awake, so whatever is heard was started by the player. The music volume of 0.8 shows whether a
// fade returns to the channel's own volume rather than to full.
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
    // Events are recorded from construction on, so a log made in the middle of a test starts
    // empty.
    SoundLog() { engine::Trace::AddSink(this); }
    ~SoundLog() override { engine::Trace::RemoveSink(this); }
    void OnTrace(const engine::TraceEvent& e) override {
        if (e.ev() == "sound") played.emplace_back(e.Find("slot")->i, e.Find("channel")->s);
        if (e.ev() == "music") music.push_back(e.Find("scene")->s);
    }
    size_t On(const std::string& channel) const {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& p : played) n += p.second == channel;
        return n;
    }
    std::vector<std::pair<int64_t, std::string>> played;
    std::vector<std::string> music;
};

class C_AudioTest : public ::testing::Test {
  protected:
    // The store is installed before SetUp loads the scene, so the player reads its switches from
    // this store from the start.
    C_AudioTest() { engine::PlayerPrefs::Install(&prefs); }
    ~C_AudioTest() override { engine::PlayerPrefs::Install(nullptr); }
    // Loading is kept apart from SetUp so that a derived fixture can write preferences before the
    // player exists.
    void SetUp() override { Load(); }
    void Load() {
        ASSERT_TRUE(world.LoadSceneFromJson("_1_CHOOSE_LEVEL", kAudioScene));
        music = &AudioSource::Find(world, "au_music");
    }
    AudioSource& Channel(const char* name) { return AudioSource::Find(world, name); }
    // Without a clip the name is empty, so a search for a track name fails instead of touching a
    // null clip.
    std::string MusicName() const { return music->clip() ? music->clip()->name() : ""; }
    // Steps until no change runs; returns the frames it took.
    int RunChange(int limit = 1000) {
        // The limit, 1000 frames or about 16.7 s, ends the loop if a change never finishes; the
        // result is then the limit itself.
        int frames = 0;
        while (C_Audio::isChangingMusic() && frames < limit) {
            world.Step();
            ++frames;
        }
        return frames;
    }
    // From silence: the 0.377 s pause, then the 1.12 s fade in; the channel's volume after.
    void ExpectPauseThenFadeIn() {
        // Must be called with the volume at exactly 0, otherwise no pause is counted. At 60 frames
        // per second the pause is about 23 frames and the fade about 67.
        int pauseFrames = 0;
        while (music->volume() == 0.0f && pauseFrames < 500) {
            world.Step();
            ++pauseFrames;
        }
        EXPECT_NEAR(pauseFrames / 60.0, 0.377, 0.03);
        int fadeIn = RunChange();
        // The frame that first raised the volume was counted in the pause loop, so it is added
        // back to the fade here.
        EXPECT_NEAR((fadeIn + 1) / 60.0, 1.12, 0.05);
    }
    engine::PrefsStore prefs;  // in memory, fresh for every case
    TestWorld world{1.0 / 60.0};
    AudioSource* music = nullptr;
};

// The player as it starts with music switched off in an earlier run.
class C_AudioMusicOffTest : public C_AudioTest {
  protected:
    void SetUp() override {
        // Written before Load, because this fixture is about what the player finds when it starts.
        ParentSettings::SetMusicOn(false);
        Load();
    }
};

}  // namespace

// The first f_PlayMusic after the start is used up without effect, even for another scene. This is
// why many tests below open with f_PlayMusic(2): it gets that request out of the way, so the next
// one starts a real change.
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
    // The clip is swapped at the end of the fade-out, so the frames until the new name appears
    // measure the fade: 1.64 s is about 98 frames.
    while (MusicName().find("4_MusicHippo") == std::string::npos && fadeOutFrames < 500) {
        world.Step();
        ++fadeOutFrames;
    }
    double fadeOut = fadeOutFrames / 60.0;
    EXPECT_NEAR(fadeOut, 1.64, 0.05);
    // Silence at the swap is also what ExpectPauseThenFadeIn needs to start counting.
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    // Pause at silence, then fade in.
    ExpectPauseThenFadeIn();
    EXPECT_EQ(music->volume(), 0.8f) << "exactly the volume before the change";
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(C_AudioTest, OnlyTheLastRequestDuringAChangeIsCarriedOut) {
    C_Audio::f_PlayMusic(2);
    C_Audio::f_PlayMusic(static_cast<int>(Scene::LION_SCENE));
    // 20 frames are 0.33 s, well inside the 1.64 s fade-out, so both requests below arrive during
    // the change. The second replaces the first, and the crocodile's music is never heard.
    world.Step(20);
    C_Audio::f_PlayMusic(static_cast<int>(Scene::CROCODILE_SCENE));
    C_Audio::f_PlayMusic(static_cast<int>(Scene::GORILLA_SCENE));
    std::vector<std::string> heard;
    // One change takes about 1.64 + 0.377 + 1.12 = 3.14 s, or 188 frames, so 600 frames leave room
    // for two. The loop also needs isChangingMusic to stay true between them; if it dropped, the
    // third track would be missing.
    for (int i = 0; i < 600 && C_Audio::isChangingMusic(); ++i) {
        world.Step();
        // A name is added when it differs from the last one, so the list holds the order of tracks
        // and not one entry per frame.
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
    // Half a second falls inside the fade-out, so a lowered volume shows that a change really runs
    // although the track stays the same.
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
    // Two more seconds would reveal music or a change that starts late.
    world.Step(120);
    EXPECT_FALSE(C_Audio::isChangingMusic());
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(C_AudioTest, DelayedSoundWaitsForTheQueuedChannel) {
    SoundLog log;
    // Passing a delay, even 0, sends the sound to au_sound2 instead of au_sound and starts it no
    // earlier than the next frame.
    C_Audio::f_PlayOneShot(9, 0.0f);
    EXPECT_TRUE(log.played.empty()) << "a wait of 0 lasts until the next frame";
    world.Step();
    ASSERT_EQ(log.played.size(), 1u);
    EXPECT_EQ(log.played[0], (std::pair<int64_t, std::string>{9, "au_sound2"}));
    // While slot 9 sounds, the next queued sound waits.
    double slot9 = C_Audio::Clip(9)->length();
    C_Audio::f_PlayOneShot(10, 0.0f);
    int frames = 0;
    // The limit is 10 s, so the clip in slot 9 must be shorter than that for the second sound to
    // be logged.
    while (log.played.size() < 2 && frames < 600) {
        world.Step();
        ++frames;
    }
    // Slot 9 began in the step before the request, so the frames counted here should match its
    // length, give or take two frames.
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
    // 120 frames are 2 s; with starts about 0.62 s apart, at least three fall inside.
    for (int i = 0; i < 120; ++i) {
        size_t before = log.played.size();
        world.Step();
        if (log.played.size() > before) starts.push_back(engine::Time::timeAsDouble());
    }
    ASSERT_GE(starts.size(), 3u);
    // A start can fall only on a physics step, so the gap comes out slightly above the 0.61 s
    // period. The tolerance also covers reading the time once per frame.
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 0.62, 0.03);
    C_Audio::f_StopPeriod();
    EXPECT_FALSE(Channel("au_soundPeriod").isPlaying());
    // The tool is still calling. Two frames are 0.033 s, far less than the period, so one new
    // sound shows that stopping also cleared the wait, and no second one shows that the period
    // holds again.
    size_t before = log.played.size();
    world.Step(2);
    EXPECT_EQ(log.played.size(), before + 1) << "starts again at once";
    tool->on = false;
}

TEST_F(C_AudioTest, EmptySlotsAreSilent) {
    SoundLog log;
    // These slots have no clip, and playing them at once, delayed or looped must be harmless.
    for (int slot : {14, 31, 43, 44}) {
        EXPECT_EQ(C_Audio::Clip(slot), nullptr) << slot;
        C_Audio::f_PlayOneShot(slot);
        C_Audio::f_PlayOneShot(slot, 0.0f);
        C_Audio::f_PlayLoop(slot);
    }
    // Gives the delayed requests time to come due, as they could not be logged in the frame of the
    // call.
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
    // The same scene text brings a second "Audio" object while the first player is alive; after
    // one step only the first may be left.
    ASSERT_TRUE(world.LoadSceneFromJson("HIPPO_SCENE", kAudioScene));
    world.Step();
    EXPECT_EQ(C_Audio::instance(), first);
    EXPECT_EQ(world.FindAll("Audio").size(), 1u);
}

TEST_F(C_AudioTest, APlayerArrivingWhileTheOldOneGoesTakesOver) {
    // The old player is already marked for destruction when the new one arrives, with no step in
    // between. The newcomer must not take it for a living player and remove itself, or no player
    // would be left.
    world.Destroy(C_Audio::instance()->gameObject());
    ASSERT_TRUE(world.LoadSceneFromJson("HIPPO_SCENE", kAudioScene));
    world.Step();
    ASSERT_NE(C_Audio::instance(), nullptr);
    EXPECT_EQ(world.FindAll("Audio").size(), 1u);
    // Compared with the object found in the world, since the old player can no longer be used for
    // comparison.
    EXPECT_EQ(C_Audio::instance()->gameObject(), world.FindAll("Audio").front());
}

// --- the grown-ups' switches ---------------------------------------------------------------

namespace {

// What starts one sound on a channel, as the game asks for it.
struct ChannelCase {
    const char* channel;
    void (*play)();
};

// One way to reach each sound channel. Cases that need a period or loop volume set it themselves,
// so each can run alone and in any order.
const ChannelCase kChannels[] = {
    {"au_sound", [] { C_Audio::f_PlayOneShot(9); }},
    {"au_sound2", [] { C_Audio::f_PlayOneShot(9, 0.0f); }},
    {"au_sound3", [] { C_Audio::f_PlayOneShotHelper(); }},
    {"au_soundPeriod",
     [] {
         C_Audio::f_SetPeriod(12, 0.61f);
         C_Audio::f_PlayPeriod();
     }},
    {"au_soundLoop", [] { C_Audio::f_PlayLoop(17); }},
    {"au_soundLoopVolume",
     [] {
         C_Audio::f_SetLoopVolume(17, 0.21f);
         C_Audio::f_PlayLoopVolume();
     }},
};

}  // namespace

TEST_F(C_AudioTest, SoundOffStartsNothingOnAnySoundChannelAndSoundOnPlaysAsBefore) {
    world.Step(60);  // the game has run longer than a period
    // The pass with sound on shows that the same calls do play, so the silence of the first pass
    // comes from the switch.
    for (bool soundOn : {false, true}) {
        for (const ChannelCase& c : kChannels) {
            SCOPED_TRACE(std::string(c.channel) + (soundOn ? ", sound on" : ", sound off"));
            // Switched just before the call: no frame has passed for the player to notice.
            ParentSettings::SetSoundOn(soundOn);
            SoundLog log;
            c.play();
            // The delayed sound needs one frame to start, and two frames are too short for the
            // period channel to start twice.
            world.Step(2);
            EXPECT_EQ(log.On(c.channel), soundOn ? 1u : 0u);
            EXPECT_EQ(log.played.size(), log.On(c.channel)) << "no other channel";
            EXPECT_EQ(Channel(c.channel).isPlaying(), soundOn);
            EXPECT_TRUE(music->isPlaying()) << "the sound switch leaves the music alone";
            // Each case must leave nothing behind: a sound still playing on au_sound2 would hold
            // back the next delayed one.
            for (const char* stop : {"au_sound", "au_sound2", "au_sound3"}) Channel(stop).Stop();
            C_Audio::f_StopPeriod();
            // Needed after the silent pass too: a loop asked for while sound is off is remembered
            // and would start, on the wrong case, once sound is on.
            C_Audio::f_StopLoop();
            C_Audio::f_StopLoopVolume();
        }
    }
}

TEST_F(C_AudioTest, SwitchingSoundOffSilencesEveryChannelAndTheLoopsComeBackWithIt) {
    world.Step(60);
    SoundLog log;
    for (const ChannelCase& c : kChannels) c.play();
    // One frame for the delayed sound on au_sound2; the other channels have started by then as
    // well.
    world.Step();
    for (const ChannelCase& c : kChannels) ASSERT_TRUE(Channel(c.channel).isPlaying()) << c.channel;

    // The grown-ups' corner writes the preference; nobody tells the player.
    ParentSettings::SetSoundOn(false);
    world.Step();
    for (const ChannelCase& c : kChannels)
        EXPECT_FALSE(Channel(c.channel).isPlaying()) << c.channel << " within a frame";
    C_Audio::f_PlayOneShot(10, 0.5f);  // asked for while off: never heard
    // The 60 frames that follow cover 1 s, so the 0.5 s delay runs out while sound is off. This
    // count also marks where the restarted loops appear in the log further down.
    size_t before = log.played.size();
    world.Step(60);
    EXPECT_EQ(log.played.size(), before);

    ParentSettings::SetSoundOn(true);
    world.Step();
    // The two loops were asked for and never stopped: they sound again; one-shots are over.
    EXPECT_TRUE(Channel("au_soundLoop").isPlaying());
    EXPECT_TRUE(Channel("au_soundLoopVolume").isPlaying());
    EXPECT_FALSE(Channel("au_sound").isPlaying());
    EXPECT_FALSE(Channel("au_soundPeriod").isPlaying());
    // Exactly two new events: neither the one-shots cut off earlier nor the delayed slot 10 may
    // return.
    ASSERT_EQ(log.played.size(), before + 2);
    EXPECT_EQ(log.played[before], (std::pair<int64_t, std::string>{17, "au_soundLoop"}));
    EXPECT_EQ(log.played[before + 1], (std::pair<int64_t, std::string>{17, "au_soundLoopVolume"}));

    // A loop stopped while sound was off stays stopped when sound returns.
    ParentSettings::SetSoundOn(false);
    world.Step();
    // The stop must withdraw the remembered request although nothing is sounding. The other loop,
    // not stopped, shows that the return itself still works.
    C_Audio::f_StopLoop();
    ParentSettings::SetSoundOn(true);
    world.Step();
    EXPECT_FALSE(Channel("au_soundLoop").isPlaying());
    EXPECT_TRUE(Channel("au_soundLoopVolume").isPlaying());
}

TEST_F(C_AudioMusicOffTest, NoMusicPlaysAndMusicOnStartsTheSceneOfTheLastRequestFadingIn) {
    SoundLog log;
    EXPECT_FALSE(music->isPlaying()) << "read at start";
    C_Audio::f_PlayMusic(2);  // the first request
    C_Audio::f_PlayMusic(static_cast<int>(Scene::LION_SCENE));
    C_Audio::f_PlayMusic(static_cast<int>(Scene::HIPPO_SCENE));
    // 300 frames are 5 s, longer than a whole change of about 3.14 s, so a change running silently
    // would have shown itself.
    world.Step(300);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(C_Audio::isChangingMusic());
    EXPECT_TRUE(log.music.empty()) << "no music event while music is off";
    C_Audio::f_PlayOneShot(9);
    EXPECT_EQ(log.On("au_sound"), 1u) << "the music switch leaves the sounds alone";

    ParentSettings::SetMusicOn(true);
    world.Step();
    // Requests made while music was off leave no queue: one event, for the last scene asked for.
    ASSERT_EQ(log.music, (std::vector<std::string>{"HIPPO_SCENE"}));
    EXPECT_TRUE(C_Audio::isChangingMusic());
    // The new clip is in place after a single frame, because with nothing playing there is no
    // fade-out to wait for.
    EXPECT_NE(MusicName().find("4_MusicHippo"), std::string::npos);
    EXPECT_TRUE(music->isPlaying());
    // From silence: the usual pause, then the usual fade in to the channel's own volume.
    ExpectPauseThenFadeIn();
    EXPECT_EQ(music->volume(), 0.8f);

    // Requests go back to the usual change at once.
    C_Audio::f_PlayMusic(static_cast<int>(Scene::GORILLA_SCENE));
    EXPECT_TRUE(C_Audio::isChangingMusic());
    RunChange();
    EXPECT_NE(MusicName().find("5_MusicGorila"), std::string::npos);
}

TEST_F(C_AudioMusicOffTest, MusicOnBeforeAnyRequestStartsTheWaitingRoomMusic) {
    // Switching music on doesn't count as a request, so the first f_PlayMusic below is still the
    // one without effect.
    ParentSettings::SetMusicOn(true);
    world.Step();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NE(MusicName().find("1_chooseLevel"), std::string::npos);
    RunChange();
    EXPECT_EQ(music->volume(), 0.8f);
    // The first request still changes nothing, as when music was on from the start.
    C_Audio::f_PlayMusic(2);
    EXPECT_FALSE(C_Audio::isChangingMusic());
}

TEST_F(C_AudioTest, SwitchingMusicOffStopsAChangeHalfwayAndKeepsTheChannelsVolume) {
    C_Audio::f_PlayMusic(2);
    C_Audio::f_PlayMusic(static_cast<int>(Scene::LION_SCENE));
    world.Step(30);                                                  // fading out
    C_Audio::f_PlayMusic(static_cast<int>(Scene::CROCODILE_SCENE));  // waits for the change
    // Makes sure the fade has lowered the volume; otherwise the check for 0.8 after the switch
    // would prove nothing.
    ASSERT_LT(music->volume(), 0.8f);
    ParentSettings::SetMusicOn(false);
    world.Step();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(C_Audio::isChangingMusic());
    // The volume must be put back when the change is cut short, or the next fade in would aim for
    // the halfway value.
    EXPECT_EQ(music->volume(), 0.8f);
    // 400 frames are about 6.7 s, enough for both the broken-off change and the waiting one to
    // have run.
    world.Step(400);
    EXPECT_FALSE(music->isPlaying()) << "neither the change nor the waiting request comes back";

    SoundLog log;
    ParentSettings::SetMusicOn(true);
    world.Step();
    // The crocodile's request never got its turn, yet it is remembered as the scene to play when
    // music returns.
    EXPECT_EQ(log.music, (std::vector<std::string>{"CROCODILE_SCENE"})) << "the last request";
    RunChange();
    EXPECT_NE(MusicName().find("2_MusicCroco"), std::string::npos);
    EXPECT_EQ(music->volume(), 0.8f);
}
