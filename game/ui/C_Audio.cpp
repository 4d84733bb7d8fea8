/*
 * Plays music and sounds through static operations that act on one surviving player, held in
 * mc_this. Awake claims that place, finds the channels, loads both clip tables and starts the
 * opening music if music is switched on. Operations that start something go through Following,
 * which first brings the player in line with the grown-ups' switches. A music change is a routine:
 * PlayMusic keeps _isWorkMusicCurva raised while it runs, and a request arriving meanwhile waits
 * in IsWorkMusicCurva until the flag drops. The static state outlives a player, so Awake sets it
 * afresh.
 */
#include "game/ui/C_Audio.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "game/core/SingletonCore.h"
#include "game/services/ParentSettings.h"
#include "game/treatment/Enumerators.h"

namespace game::ui {

using engine::AudioClip;
using engine::AudioSource;
using services::ParentSettings;
using Scene = treatment::Enumerators::GameScene;

ENGINE_REGISTER_COMPONENT(C_Audio);

engine::Ref<C_Audio> C_Audio::mc_this;
// Static like the music table below, so Clip needs no player; every slot is null until the first
// Awake has loaded the tables.
std::array<std::shared_ptr<AudioClip>, C_Audio::SLOT_COUNT> C_Audio::mmp_clip;
std::map<int, std::shared_ptr<AudioClip>> C_Audio::md_clipMusic;
float C_Audio::m_timePeriod = 0;
// Game time of the period channel's last start; 0 means no start is remembered.
float C_Audio::m_timePeriodSteck = 0;
bool C_Audio::m_isFirstMusic = true;
// Whatever ends or stops PlayMusic must clear this, because IsWorkMusicCurva polls it and would
// otherwise wait forever.
bool C_Audio::_isWorkMusicCurva = false;

namespace {

// Rates are shares of the starting volume, not absolute steps: the fade out lasts about 1 / 0.61 =
// 1.64 s and the fade in about 1 / 0.89 = 1.12 s, so a full change takes roughly 3.1 s with the
// pause.
constexpr float kFadeOutPerSecond = 0.61f;
constexpr float kPauseSeconds = 0.377f;
constexpr float kFadeInPerSecond = 0.89f;

// Music by scene, in load order.
const std::pair<Scene, const char*> kMusic[] = {
    {Scene::_1_CHOOSE_LEVEL, "Audio/Music/1_chooseLevel"},
    {Scene::CROCODILE_SCENE, "Audio/Music/2_MusicCroco"},
    {Scene::LION_SCENE, "Audio/Music/3_MusicLion"},
    {Scene::HIPPO_SCENE, "Audio/Music/4_MusicHippo"},
    {Scene::GORILLA_SCENE, "Audio/Music/5_MusicGorila"},
};

// The 46 slots; the empty ones name a folder and hold no clip.
const char* const kSounds[C_Audio::SLOT_COUNT] = {
    "Audio/Sounds/0_Common/0_selectAnimal",
    "Audio/Sounds/0_Common/1_DoorOpen",
    "Audio/Sounds/0_Common/2_DoorClose",
    "Audio/Sounds/0_Common/3_ChairUp",
    "Audio/Sounds/0_Common/4_ChairDown",
    "Audio/Sounds/0_Common/5_TableShow",
    "Audio/Sounds/0_Common/6_TableHide",
    "Audio/Sounds/0_Common/7_Helper",
    "Audio/Sounds/0_Common/8_Particle",
    "Audio/Sounds/0_Common/9_InstrumentDown",
    "Audio/Sounds/0_Common/10_InstrumentUp",
    "Audio/Sounds/0_Common/11_ButBack",
    "Audio/Sounds/0_Common/12_ToothBrush",
    "Audio/Sounds/0_Common/13_EffectFinish",
    "Audio/Sounds/0_Common/",
    "Audio/Sounds/1_Croco/0_MouthOpen",
    "Audio/Sounds/1_Croco/1_SlunoOtsosAdd",
    "Audio/Sounds/1_Croco/2_AirVsos",
    "Audio/Sounds/1_Croco/3_Bormachine",
    "Audio/Sounds/1_Croco/4_Laser",
    "Audio/Sounds/1_Croco/5_Zond",
    "Audio/Sounds/1_Croco/6_Plomba",
    "Audio/Sounds/1_Croco/7_Kaif",
    "Audio/Sounds/2_Lion/0_MouthOpen",
    "Audio/Sounds/2_Lion/1_Spricz",
    "Audio/Sounds/2_Lion/2_Kysachki",
    "Audio/Sounds/2_Lion/3_Polishing",
    "Audio/Sounds/2_Lion/4_Kaif",
    "Audio/Sounds/2_Lion/5_MasShow",
    "Audio/Sounds/2_Lion/6_LotokShow",
    "Audio/Sounds/2_Lion/7_LotokHide",
    "Audio/Sounds/2_Lion/",
    "Audio/Sounds/3_Hippo/0_MouthOpen",
    "Audio/Sounds/3_Hippo/1_Kaif",
    "Audio/Sounds/3_Hippo/2_ScanerBol",
    "Audio/Sounds/3_Hippo/3_RengenShow",
    "Audio/Sounds/3_Hippo/4_GnoyShow",
    "Audio/Sounds/3_Hippo/5_Sprey",
    "Audio/Sounds/3_Hippo/6_GnoyUsed",
    "Audio/Sounds/3_Hippo/7_AirEffect",
    "Audio/Sounds/4_Monkey/0_MouthOpen",
    "Audio/Sounds/4_Monkey/1_Kaif",
    "Audio/Sounds/4_Monkey/2_BraketOK",
    "Audio/Sounds/Monkey/",
    "Audio/Sounds/Monkey/",
    "Audio/Sounds/0_Common/45_NotYet",
};

AudioSource* Live(const engine::Ref<AudioSource>& r) {
    return r.get();
}

}  // namespace

// A path does not promise a clip, since the slots that name just a folder return one too; null
// means the slot is outside 0 to 45.
const char* C_Audio::SoundPath(int slot) {
    return slot >= 0 && slot < SLOT_COUNT ? kSounds[slot] : nullptr;
}

const char* C_Audio::MusicPath(int gameScene) {
    for (auto& [scene, path] : kMusic)
        if (static_cast<int>(scene) == gameScene) return path;
    return nullptr;
}

// Out-of-range slots and slots without a clip both give null, so callers need one test for either.
std::shared_ptr<AudioClip> C_Audio::Clip(int slot) {
    return slot >= 0 && slot < SLOT_COUNT ? mmp_clip[static_cast<size_t>(slot)] : nullptr;
}

void C_Audio::Played(int slot, const char* channel) {
    if (engine::Trace::enabled())
        engine::Trace::Emit(engine::TraceEvent("sound").Int("slot", slot).Str("channel", channel));
}

void C_Audio::TraceMusic(int scene) {
    if (!engine::Trace::enabled()) return;
    auto name = treatment::Enumerators::SceneName(static_cast<Scene>(scene));
    engine::Trace::Emit(engine::TraceEvent("music").Str("scene", std::string(name)));
}

// Catching up here as well as in Update means a switch changed earlier in the same frame is obeyed
// before the operation reads soundOn_ or musicOn_.
C_Audio* C_Audio::Following() {
    C_Audio* self = mc_this.get();
    if (self) self->FollowSwitches();
    return self;
}

void C_Audio::Awake() {
    // A later scene may bring its own player. It leaves before touching any shared state, so the
    // music, the tables and a running change of the first player carry on.
    if (core::SingletonCore::IsLive(mc_this.get()) && mc_this.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    mc_this = this;
    world().DontDestroyOnLoad(gameObject());
    // These are static and may still hold a previous player's values; a raised change flag would
    // make the first real request wait for a routine that no longer exists.
    m_isFirstMusic = true;
    _isWorkMusicCurva = false;
    m_timePeriod = 0;
    m_timePeriodSteck = 0;

    // The channels are found once; the system counts on the scene to hold them.
    au_music = &AudioSource::Find(world(), "au_music");
    au_sound = &AudioSource::Find(world(), "au_sound");
    au_sound2 = &AudioSource::Find(world(), "au_sound2");
    au_sound3 = &AudioSource::Find(world(), "au_sound3");
    au_soundLoop = &AudioSource::Find(world(), "au_soundLoop");
    au_soundLoopVolume = &AudioSource::Find(world(), "au_soundLoopVolume");
    au_soundPeriod = &AudioSource::Find(world(), "au_soundPeriod");
    // Music and the two loop channels run until stopped or changed.
    au_music->SetLoop(true);
    au_soundLoop->SetLoop(true);
    au_soundLoopVolume->SetLoop(true);

    // Both tables in one load: the music in its order, then the sound slots in theirs.
    std::vector<std::string_view> paths;
    // The order of paths is the order of clips: 5 music entries, then 46 slots, 51 in all, so slot
    // 0 is clips[5] and slot 45 is clips[50]. The two loops that hand the clips out must keep this
    // same order.
    for (auto& [scene, path] : kMusic) paths.push_back(path);
    for (const char* path : kSounds) paths.push_back(path);
    std::vector<std::shared_ptr<AudioClip>> clips = AudioClip::LoadAll(paths);
    md_clipMusic.clear();
    size_t at = 0;
    for (auto& [scene, path] : kMusic) md_clipMusic[static_cast<int>(scene)] = clips[at++];
    for (int i = 0; i < SLOT_COUNT; ++i) mmp_clip[static_cast<size_t>(i)] = clips[at++];
    // A window's mixer converts every clip ahead, so no scene change waits for its music.
    engine::AudioOut& out = world().Service<engine::AudioMixer>().out();
    for (const auto& clip : clips) out.Prepare(clip);

    // Taken before anything plays, so the first FollowSwitches does not mistake the stored
    // settings for a change.
    soundOn_ = ParentSettings::SoundOn();
    musicOn_ = ParentSettings::MusicOn();
    loopWanted_ = loopVolumeWanted_ = false;
    // Noted even when music is off, so switching it on later starts the choose-animal music.
    musicScene_ = static_cast<int>(Scene::_1_CHOOSE_LEVEL);
    au_music->SetClip(md_clipMusic[musicScene_]);
    if (musicOn_) au_music->Play();
}

void C_Audio::Update() {
    // A second player of a later scene lives until the end of its first frame: only the live
    // one follows the switches.
    if (mc_this.get() == this) FollowSwitches();
}

// --- the grown-ups' switches --------------------------------------------------------------

void C_Audio::FollowSwitches() {
    // Each last-seen value is updated before acting on it, so one flip of a switch is handled
    // once, however many operations ask in that frame.
    const bool sound = ParentSettings::SoundOn();
    if (sound != soundOn_) {
        soundOn_ = sound;
        if (sound)
            ResumeLoops();
        else
            SilenceSounds();
    }
    const bool music = ParentSettings::MusicOn();
    if (music != musicOn_) {
        musicOn_ = music;
        if (music)
            StartMusicAgain();
        else
            StopMusic();
    }
}

// The loopWanted_ and loopVolumeWanted_ marks are left alone; ResumeLoops needs them to know what
// to start again.
void C_Audio::SilenceSounds() {
    for (auto* channel :
         {&au_sound, &au_sound2, &au_sound3, &au_soundLoop, &au_soundLoopVolume, &au_soundPeriod})
        if (AudioSource* s = Live(*channel)) s->Stop();
}

// Brings back just the loops still asked for. One-shots and the period channel are not restarted;
// the period channel sounds again at the next f_PlayPeriod that is due.
void C_Audio::ResumeLoops() {
    AudioSource* loop = Live(au_soundLoop);
    if (loopWanted_ && loop && loop->clip() && !loop->isPlaying()) {
        loop->Play();
        Played(loopSlot_, "au_soundLoop");
    }
    AudioSource* loopVolume = Live(au_soundLoopVolume);
    if (loopVolumeWanted_ && loopVolume && loopVolume->clip() && !loopVolume->isPlaying()) {
        loopVolume->Play();
        Played(loopVolumeSlot_, "au_soundLoopVolume");
    }
}

void C_Audio::StopMusic() {
    // The waiting request goes too, or it would start its music as soon as the flag below is
    // cleared.
    StopRoutine(_waitingRequest);
    StopRoutine(musicChange_);
    AudioSource* music = Live(au_music);
    // A change cut short leaves the channel at the volume it started from.
    if (_isWorkMusicCurva && music) music->SetVolume(changeVolume_);
    _isWorkMusicCurva = false;
    if (music) music->Stop();
}

void C_Audio::StartMusicAgain() {
    StopRoutine(_waitingRequest);
    StopRoutine(musicChange_);
    _isWorkMusicCurva = false;
    TraceMusic(musicScene_);
    musicChange_ = StartRoutine(PlayMusic(musicScene_, true));
}

void C_Audio::OnDestroy() {
    // A surplus player destroyed by Awake also comes through here and must not unseat the live
    // one.
    if (mc_this.get() != this) return;
    mc_this.reset();
    _isWorkMusicCurva = false;
}

// --- music ------------------------------------------------------------------------------

void C_Audio::f_PlayMusic(int _indexMusic) {
    C_Audio* self = Following();
    if (!self) return;
    // Traced before the first-request test, so the request that changes nothing still appears in
    // the trace when music is on.
    if (self->musicOn_) TraceMusic(_indexMusic);
    if (m_isFirstMusic) {
        m_isFirstMusic = false;
        return;
    }
    self->musicScene_ = _indexMusic;
    // Music off: only the scene is noted; it starts when music is switched on again.
    if (!self->musicOn_) return;
    if (_isWorkMusicCurva) {
        // Replaces a request that is already waiting: with A fading in, B then C asked for, B's
        // wait is dropped and C's takes its place.
        self->StopRoutine(self->_waitingRequest);
        self->_waitingRequest = self->StartRoutine(self->IsWorkMusicCurva(_indexMusic));
        return;
    }
    self->musicChange_ = self->StartRoutine(self->PlayMusic(_indexMusic));
}

// Looks at the flag once a frame, then starts the change as a routine of its own, so musicChange_
// holds it and StopMusic can cut it short.
engine::Routine C_Audio::IsWorkMusicCurva(int scene) {
    while (_isWorkMusicCurva) co_await engine::NextFrame{};
    _waitingRequest = {};
    musicChange_ = StartRoutine(PlayMusic(scene));
}

// Fades the old clip out, swaps clips at zero volume, pauses and fades the new one in. Each way
// out clears the flag, and once the channel is found, each also gives it back the volume V it had
// on entry.
engine::Routine C_Audio::PlayMusic(int scene, bool fromSilence) {
    _isWorkMusicCurva = true;
    AudioSource* music = Live(au_music);
    if (!music) {
        _isWorkMusicCurva = false;
        co_return;
    }
    const float V = music->volume();
    changeVolume_ = V;
    float L = 1.0f;
    while (!fromSilence && L > 0) {
        L -= kFadeOutPerSecond * engine::Time::deltaTime();
        // The last step can carry L below zero: from 0.005, a 0.02 s frame gives 0.005 - 0.0122 =
        // -0.0072, which is held at 0.
        music->SetVolume(std::max(0.0f, V * L));
        co_await engine::NextFrame{};
    }
    music->Stop();
    if (fromSilence) music->SetVolume(0.0f);
    auto it = md_clipMusic.find(scene);
    std::shared_ptr<AudioClip> clip = it == md_clipMusic.end() ? nullptr : it->second;
    if (!clip) {
        // No music for this scene: silence, and the channel keeps its volume for later music.
        music->SetClip(nullptr);
        music->SetVolume(V);
        _isWorkMusicCurva = false;
        co_return;
    }
    music->SetClip(clip);
    music->Play();
    // The new clip already runs during this pause, at zero volume, so its first moments go by
    // unheard.
    co_await engine::WaitSeconds{kPauseSeconds};
    L = 0;
    do {
        L += kFadeInPerSecond * engine::Time::deltaTime();
        music->SetVolume(std::max(0.0f, std::min(1.0f, V * L)));
        co_await engine::NextFrame{};
    } while (L < 1.0f);
    // The last step of the loop may overshoot, as L can end a little above 1; this lands exactly
    // on V.
    music->SetVolume(V);
    _isWorkMusicCurva = false;
}

// --- sounds -----------------------------------------------------------------------------

void C_Audio::f_PlayOneShot(int _index) {
    // Following runs before the clip test, so even a request for an empty slot brings the switches
    // up to date.
    C_Audio* self = Following();
    auto clip = Clip(_index);
    if (!self || !clip || !self->soundOn_) return;
    if (AudioSource* s = Live(self->au_sound)) {
        s->PlayOneShot(clip);
        Played(_index, "au_sound");
    }
}

void C_Audio::f_PlayOneShot(int _index, float _wating) {
    C_Audio* self = Following();
    if (!self || !self->soundOn_) return;
    self->StartRoutine(self->PlayOne(_index, _wating));
}

engine::Routine C_Audio::PlayOne(int index, float wait) {
    co_await engine::WaitSeconds{wait};
    while (Live(au_sound2) && au_sound2->isPlaying()) co_await engine::NextFrame{};
    FollowSwitches();
    if (!soundOn_) co_return;  // switched off while it waited
    auto clip = Clip(index);
    if (AudioSource* s = Live(au_sound2); s && clip) {
        s->PlayOneShot(clip);
        Played(index, "au_sound2");
    }
}

// Has a channel of its own, so it neither delays the queued sounds of "au_sound2" nor waits for
// them.
void C_Audio::f_PlayOneShotHelper() {
    C_Audio* self = Following();
    auto clip = Clip(8);
    if (!self || !clip || !self->soundOn_) return;
    if (AudioSource* s = Live(self->au_sound3)) {
        s->PlayOneShot(clip);
        Played(8, "au_sound3");
    }
}

// --- period channel ---------------------------------------------------------------------

void C_Audio::f_SetPeriod(int _indexClip, float _period) {
    C_Audio* self = mc_this.get();
    if (!self) return;
    if (AudioSource* s = Live(self->au_soundPeriod)) s->SetClip(Clip(_indexClip));
    self->periodSlot_ = _indexClip;
    m_timePeriod = _period;
    // Forgets the last start, so the new period is not counted from the old clip's.
    m_timePeriodSteck = 0;
}

void C_Audio::f_PlayPeriod() {
    C_Audio* self = Following();
    if (!self || !self->soundOn_) return;
    float now = engine::Time::time();
    // Callers may ask every frame; the period does the spacing. With a period of 2 and a start at
    // 10, calls up to and including 12 do nothing and the next one after that restarts the clip.
    if (!(now > m_timePeriodSteck + m_timePeriod)) return;
    m_timePeriodSteck = now;
    AudioSource* s = Live(self->au_soundPeriod);
    if (!s || !s->clip()) return;
    s->Stop();
    s->Play();
    Played(self->periodSlot_, "au_soundPeriod");
}

void C_Audio::f_StopPeriod() {
    C_Audio* self = mc_this.get();
    if (!self) return;
    if (AudioSource* s = Live(self->au_soundPeriod)) s->Stop();
    m_timePeriodSteck = 0;
}

// --- loops ------------------------------------------------------------------------------

void C_Audio::f_PlayLoop(int _index) {
    C_Audio* self = Following();
    if (!self) return;
    AudioSource* s = Live(self->au_soundLoop);
    if (!s) return;
    s->SetClip(Clip(_index));
    self->loopSlot_ = _index;
    // Recorded before the sound switch is tested, so a loop asked for in silence starts when sound
    // returns. An empty slot clears the mark as well as the channel's clip.
    self->loopWanted_ = s->clip() != nullptr;
    if (!s->clip() || !self->soundOn_) return;
    s->Play();
    Played(_index, "au_soundLoop");
}

void C_Audio::f_StopLoop() {
    if (C_Audio* self = mc_this.get()) {
        // Clearing the mark matters even when nothing sounds: with sound off it cancels the start
        // that ResumeLoops would make.
        self->loopWanted_ = false;
        if (AudioSource* s = Live(self->au_soundLoop)) s->Stop();
    }
}

void C_Audio::f_SetLoopVolume(int _index, float _volume) {
    C_Audio* self = mc_this.get();
    if (!self) return;
    if (AudioSource* s = Live(self->au_soundLoopVolume)) {
        s->SetVolume(_volume);
        s->SetClip(Clip(_index));
    }
    self->loopVolumeSlot_ = _index;
}

void C_Audio::f_PlayLoopVolume() {
    C_Audio* self = Following();
    if (!self) return;
    AudioSource* s = Live(self->au_soundLoopVolume);
    if (!s || !s->clip()) return;
    // Set only once a clip is in place, so f_SetLoopVolume has to come first; as with f_PlayLoop,
    // the wish is kept while sound is off.
    self->loopVolumeWanted_ = true;
    if (!self->soundOn_) return;
    s->Play();
    Played(self->loopVolumeSlot_, "au_soundLoopVolume");
}

void C_Audio::f_StopLoopVolume() {
    if (C_Audio* self = mc_this.get()) {
        self->loopVolumeWanted_ = false;
        if (AudioSource* s = Live(self->au_soundLoopVolume)) s->Stop();
    }
}

}  // namespace game::ui
