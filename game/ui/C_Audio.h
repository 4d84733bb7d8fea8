#pragma once
// The game's one sound player. It lives on a kept-alive object of the first scene that holds
// it, owns seven channels (audio sources on objects found by name: "au_music", "au_sound",
// "au_sound2", "au_sound3", "au_soundLoop", "au_soundLoopVolume", "au_soundPeriod") and two
// tables loaded once at start: music by scene and 46 numbered sound slots
// (slot 45, the soft "not yet" of a tool pressed too early, came after the first 45). Everything
// else plays sounds through the class-wide operations below; with no live player they do nothing.
//
// A music change fades the old music out (0.61 per second), pauses 0.377 s and fades the new
// one in (0.89 per second); requests made during a change wait, and only the last one runs.
//
// The grown-ups' switches (ParentSettings "sound_on", "music_on") are read at start and
// followed from then on: every frame and at every operation the player compares them with
// what it last saw, wherever they were changed. Sound off: nothing starts on the six sound
// channels (and no "sound" trace), what sounds now stops; the loops asked for meanwhile start
// again when sound comes back. Music off: the music stops, requests only note the scene
// (no "music" trace); music on again starts that scene's music from silence: 0.377 s, then
// the usual fade in.

#include <array>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::ui {

class C_Audio : public engine::Component {
  public:
    static constexpr int SLOT_COUNT = 46;

    // Requests the music of scene _indexMusic (a GameScene value). The first request after
    // start changes nothing: the choose-animal music already plays.
    static void f_PlayMusic(int _indexMusic);
    // Slot _index once on "au_sound", at once.
    static void f_PlayOneShot(int _index);
    // After _wating seconds, and once "au_sound2" is silent, slot _index once on "au_sound2".
    static void f_PlayOneShot(int _index, float _wating);
    // Slot 8 once on "au_sound3".
    static void f_PlayOneShotHelper();
    // The period channel's clip and period; plays nothing.
    static void f_SetPeriod(int _indexClip, float _period);
    // Restarts the period channel when its period has passed since its last start.
    static void f_PlayPeriod();
    static void f_StopPeriod();
    static void f_PlayLoop(int _index);
    static void f_StopLoop();
    // Volume first, then the clip of slot _index; plays nothing.
    static void f_SetLoopVolume(int _index, float _volume);
    static void f_PlayLoopVolume();
    static void f_StopLoopVolume();

    // The live player, or null.
    static C_Audio* instance() { return mc_this.get(); }
    // A music change is running.
    static bool isChangingMusic() { return _isWorkMusicCurva; }
    static std::shared_ptr<engine::AudioClip> Clip(int slot);
    // Resource paths of the tables.
    static const char* SoundPath(int slot);
    static const char* MusicPath(int gameScene);  // null for scenes without music

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // fromSilence: the channel is silent already (music switched on again): no fade out.
    engine::Routine PlayMusic(int scene, bool fromSilence = false);
    engine::Routine IsWorkMusicCurva(int scene);
    engine::Routine PlayOne(int index, float wait);
    static void Played(int slot, const char* channel);
    static void TraceMusic(int scene);
    // The live player after it has caught up with the switches; null when there is none.
    static C_Audio* Following();
    // Compares the stored switches with the last seen ones and acts on a change.
    void FollowSwitches();
    void SilenceSounds();
    void ResumeLoops();
    void StopMusic();
    void StartMusicAgain();

    static engine::Ref<C_Audio> mc_this;
    static std::array<std::shared_ptr<engine::AudioClip>, SLOT_COUNT> mmp_clip;
    static std::map<int, std::shared_ptr<engine::AudioClip>> md_clipMusic;
    static float m_timePeriod;
    static float m_timePeriodSteck;
    static bool m_isFirstMusic;
    static bool _isWorkMusicCurva;

    engine::Ref<engine::AudioSource> au_music, au_sound, au_sound2, au_sound3, au_soundLoop,
        au_soundLoopVolume, au_soundPeriod;
    engine::RoutineHandle _waitingRequest;
    engine::RoutineHandle musicChange_;  // the running PlayMusic
    int periodSlot_ = -1;                // for the trace: which slot the period channel holds
    int loopSlot_ = -1;
    int loopVolumeSlot_ = -1;
    bool soundOn_ = true;  // the switches as last seen
    bool musicOn_ = true;
    int musicScene_ = 0;         // the scene whose music belongs now (the last request carried)
    float changeVolume_ = 1.0f;  // the volume the running change returns to
    bool loopWanted_ = false;    // asked for and not stopped (starts when sound comes back)
    bool loopVolumeWanted_ = false;
};

}  // namespace game::ui
