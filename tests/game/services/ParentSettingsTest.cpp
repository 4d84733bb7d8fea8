// The grown-ups' switches: on until switched off, each one on its own, and still set after
// the preference file is closed and opened again (a restart).

#include <gtest/gtest.h>

#include <filesystem>

#include "TestWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/ParentSettings.h"

using game::services::ParentSettings;

namespace {

// Plain function pointers let one loop drive the switches, so a new switch needs only a row in the
// table below.
struct Switch {
    const char* key;
    bool (*get)();
    void (*set)(bool);
};

const Switch kSwitches[] = {
    {ParentSettings::SOUND_KEY, &ParentSettings::SoundOn, &ParentSettings::SetSoundOn},
    {ParentSettings::MUSIC_KEY, &ParentSettings::MusicOn, &ParentSettings::SetMusicOn},
    {ParentSettings::ANALYTICS_KEY, &ParentSettings::AnalyticsOn, &ParentSettings::SetAnalyticsOn},
};

TEST(ParentSettings, EachSwitchIsOnUntilSwitchedOffAndHoldsAfterARestart) {
    std::filesystem::path dir = testing_support::MakeTempDir("parent-settings");
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.key);
        {
            engine::PrefsStore store(dir);
            engine::PlayerPrefs::Install(&store);
            EXPECT_TRUE(s.get());
            s.set(false);
            EXPECT_FALSE(s.get());
            // Checks only switches with no stored value yet: they must still read on, so writing
            // one key has not turned off another.
            for (const Switch& other : kSwitches)
                if (&other != &s && !store.HasKey(other.key)) {
                    EXPECT_TRUE(other.get());
                }
            // Uninstalled before the block ends, because the store is a local and the installed
            // pointer would outlive it.
            engine::PlayerPrefs::Install(nullptr);
        }
        {
            // The first store is already destroyed, so the off state read here has to come from
            // the directory.
            engine::PrefsStore store(dir);
            engine::PlayerPrefs::Install(&store);
            // The fallback of -1 tells a missing key from a stored 0.
            EXPECT_EQ(store.GetInt(s.key, -1), 0);
            EXPECT_FALSE(s.get());
            s.set(true);
            EXPECT_TRUE(s.get());
            engine::PlayerPrefs::Install(nullptr);
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Relaxed play changes what the specified countdown does, so it is off until a grown-up
// switches it on, and it holds after a restart like the others.
TEST(ParentSettings, RelaxedPlayIsOffUntilSwitchedOnAndHoldsAfterARestart) {
    std::filesystem::path dir = testing_support::MakeTempDir("parent-relaxed");
    {
        engine::PrefsStore store(dir);
        engine::PlayerPrefs::Install(&store);
        EXPECT_FALSE(ParentSettings::RelaxedPlay());
        EXPECT_FALSE(store.HasKey(ParentSettings::RELAXED_KEY)) << "reading stores nothing";
        ParentSettings::SetRelaxedPlay(true);
        engine::PlayerPrefs::Install(nullptr);
    }
    {
        engine::PrefsStore store(dir);
        engine::PlayerPrefs::Install(&store);
        EXPECT_TRUE(ParentSettings::RelaxedPlay());
        EXPECT_TRUE(ParentSettings::SoundOn()) << "the other switches keep their own keys";
        ParentSettings::SetRelaxedPlay(false);
        EXPECT_EQ(store.GetInt(ParentSettings::RELAXED_KEY, -1), 0);
        engine::PlayerPrefs::Install(nullptr);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
