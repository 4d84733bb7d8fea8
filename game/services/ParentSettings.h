#pragma once
// The grown-ups' switches, kept as stored preferences so they hold after a restart:
// "sound_on" (sound effects), "music_on" (music) and "analytics_on" (sharing analytics
// events and ad revenue records). 1 is on, 0 is off; a missing key is on. Every read goes to
// the preference store, which keeps its values in memory.
// "relaxed_play" (relaxed play: no countdown, three stars for every healed patient) is off
// unless set.

namespace game::services {

class ParentSettings {
  public:
    static constexpr const char* SOUND_KEY = "sound_on";
    static constexpr const char* MUSIC_KEY = "music_on";
    static constexpr const char* ANALYTICS_KEY = "analytics_on";
    static constexpr const char* RELAXED_KEY = "relaxed_play";

    static bool SoundOn();
    static bool MusicOn();
    static bool AnalyticsOn();
    static bool RelaxedPlay();

    // Each setter stores the choice at once (a crash right after loses nothing).
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);
    static void SetAnalyticsOn(bool on);
    static void SetRelaxedPlay(bool on);
};

}  // namespace game::services
