/*
 * Maps the three switches onto integer preferences through one shared read and one shared write,
 * so the default and the moment of saving are the same for each.
 */
#include "game/services/ParentSettings.h"

#include "engine/prefs/PrefsStore.h"

namespace game::services {

namespace {

// The default of 1 makes a missing key read as on.
bool Read(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 1) != 0;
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

void ParentSettings::SetSoundOn(bool on) {
    Write(SOUND_KEY, on);
}
void ParentSettings::SetMusicOn(bool on) {
    Write(MUSIC_KEY, on);
}
void ParentSettings::SetAnalyticsOn(bool on) {
    Write(ANALYTICS_KEY, on);
}

}  // namespace game::services
