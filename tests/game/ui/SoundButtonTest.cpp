// The main menu's sound button in the game's own menu scene: a tap switches sound and music
// together, the picture shows the state and follows a change made elsewhere, the player
// hears the change, and a hidden button takes no press.

#include "game/ui/SoundButton.h"

#include <string>

#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/media/SpriteRenderer.h"
#include "game/services/ParentSettings.h"
#include "game/ui/C_Audio.h"

namespace {

using game::services::ParentSettings;
using game::ui::SoundButton;

constexpr const char* kButton = "Game/Background/UI/SoundButton";

class SoundButtonTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        BootMenu();
        world.Step(3);  // the menu's colliders take part from its first physics step
        button = world.Find(kButton);
        ASSERT_NE(button, nullptr);
        picture = button->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
    }
    std::string Picture() const { return picture->image(); }
    engine::GameObject* button = nullptr;
    engine::SpriteRenderer* picture = nullptr;
};

TEST_F(SoundButtonTest, ATapSwitchesSoundAndMusicTogetherAndThePictureShowsIt) {
    struct Case {
        bool sound, music;  // before the tap
        const char* before;
        bool after;  // both, after the tap
    };
    const Case cases[] = {
        {true, true, SoundButton::ON_IMAGE, false},
        {false, false, SoundButton::OFF_IMAGE, true},
        {true, false, SoundButton::ON_IMAGE, false},
        {false, true, SoundButton::ON_IMAGE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("sound ") + (c.sound ? "on" : "off") + ", music " +
                     (c.music ? "on" : "off"));
        ParentSettings::SetSoundOn(c.sound);
        ParentSettings::SetMusicOn(c.music);
        world.Step();
        EXPECT_EQ(Picture(), c.before);
        Tap(kButton);
        EXPECT_EQ(ParentSettings::SoundOn(), c.after);
        EXPECT_EQ(ParentSettings::MusicOn(), c.after);
        EXPECT_EQ(prefs.GetInt(ParentSettings::SOUND_KEY, -1), c.after ? 1 : 0) << "stored";
        EXPECT_EQ(Picture(), c.after ? SoundButton::ON_IMAGE : SoundButton::OFF_IMAGE);
    }
}

TEST_F(SoundButtonTest, ThePictureFollowsAChangeMadeElsewhereWithinAFrame) {
    EXPECT_EQ(Picture(), SoundButton::ON_IMAGE);
    ParentSettings::SetMusicOn(false);  // as the grown-ups' corner does
    world.Step();
    EXPECT_EQ(Picture(), SoundButton::ON_IMAGE) << "the sound is still on";
    ParentSettings::SetSoundOn(false);
    world.Step();
    EXPECT_EQ(Picture(), SoundButton::OFF_IMAGE);
    ParentSettings::SetMusicOn(true);
    world.Step();
    EXPECT_EQ(Picture(), SoundButton::ON_IMAGE);
}

TEST_F(SoundButtonTest, AfterATapOffThePlayerIsSilentAndAfterATapOnItPlaysAgain) {
    Tap(kButton);
    sounds.clear();
    game::ui::C_Audio::f_PlayOneShot(9);
    EXPECT_TRUE(sounds.empty());
    Tap(kButton);
    game::ui::C_Audio::f_PlayOneShot(9);
    EXPECT_EQ(SoundTimes(9).size(), 1u);
}

TEST_F(SoundButtonTest, AHiddenButtonTakesNoPress) {
    const engine::Vector2 at = button->transform()->position().xy();
    button->SetActive(false);
    TapAt(at);
    EXPECT_TRUE(ParentSettings::SoundOn());
    EXPECT_TRUE(ParentSettings::MusicOn());
    button->SetActive(true);
    TapAt(at);
    EXPECT_FALSE(ParentSettings::SoundOn());
}

}  // namespace
