/*
 * Keeps four on/off choices in the player preferences as 1 or 0. Nothing is cached here, so the
 * next read sees a change.
 */
#include "game/services/ParentSettings.h"

#include "engine/prefs/PrefsStore.h"

namespace game::services {

namespace {

// Any stored value but 0 counts as on. The fallback applies only to an absent key: 1 by default, 0
// for relaxed play.
bool Read(const char* key, int missing = 1) {
    return engine::PlayerPrefs::GetInt(key, missing) != 0;
}

void Write(const char* key, bool on) {
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    engine::PlayerPrefs::Save();
}

}  // namespace

bool ParentSettings::SoundOn() {
    return Read(SOUND_KEY);
}
bool ParentSettings::MusicOn() {
    return Read(MUSIC_KEY);
}
bool ParentSettings::AnalyticsOn() {
    return Read(ANALYTICS_KEY);
}
bool ParentSettings::RelaxedPlay() {
    return Read(RELAXED_KEY, 0);
}

void ParentSettings::SetSoundOn(bool on) {
    Write(SOUND_KEY, on);
}
void ParentSettings::SetMusicOn(bool on) {
    Write(MUSIC_KEY, on);
}
void ParentSettings::SetAnalyticsOn(bool on) {
    Write(ANALYTICS_KEY, on);
}

void ParentSettings::SetRelaxedPlay(bool on) {
    Write(RELAXED_KEY, on);
}

}  // namespace game::services
