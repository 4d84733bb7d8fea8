#include "game/ui/ChooseGamePage.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "game/ads/GameConfig.h"
#include "game/ads/SDKManager.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"

namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

// The game's menu scenes and settings in a throw-away assets folder, with stand-ins for the
// hippo's and the gorilla's scenes (the lion's is left out: it is not part of the game yet).
class ChooseGamePageTest : public menu_test::MenuTest {
  protected:
    // The assets root is read before the temporary folder is created, so the copies below come
    // from the folder that was in use until then.
    ChooseGamePageTest() : real_(engine::Assets::Root()) {
        assets_ = std::make_unique<testing_support::TempAssets>();
        for (const char* scene : {"LOADING", "_0_MAIN_MENU", "_1_CHOOSE_LEVEL"})
            fs::copy_file(real_ / "scenes" / (std::string(scene) + ".json"),
                          assets_->root() / "scenes" / (std::string(scene) + ".json"));
        fs::copy(real_ / "config", assets_->root() / "config", fs::copy_options::recursive);
        fs::copy(real_ / "prefabs", assets_->root() / "prefabs", fs::copy_options::recursive);
        for (const char* scene : {"HIPPO_SCENE", "GORILLA_SCENE"})
            assets_->Write(std::string("scenes/") + scene + ".json", R"({ "objects": [] })");
    }

    // Must run before a test uses page. It returns nothing because a failing ASSERT leaves by a
    // plain return.
    void Boot() {
        BootRoom();
        page = dynamic_cast<game::ui::ChooseGamePage*>(
            game::core::Game::Instance().GetManager<game::core::IUIManager>()->GetCurrentPage());
        ASSERT_NE(page, nullptr);
    }
    // Where a child taps the seated animal.
    engine::Vector2 Seat(const std::string& animal) {
        return Room("Characters/" + animal)->transform()->position().xy();
    }
    // Finds an object by its path below the room, and gives null when there is no such child. The
    // room itself has to be loaded already.
    engine::GameObject* Room(const std::string& path) {
        engine::Transform* t = world.Find("Game/BackgroundHolder/Room")->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    fs::path real_;
    std::unique_ptr<testing_support::TempAssets> assets_;
    core_test::WithoutLevelLists standIns_;  // the stand-in scenes hold no level's objects
    game::ui::ChooseGamePage* page = nullptr;
};

TEST_F(ChooseGamePageTest, TapsDuringTheFadeUpAndTheGlideAreIgnoredAndTheFirstAfterItIsTaken) {
    Boot();
    // The flag is true although nobody has chosen yet: it also serves as the lock that keeps taps
    // out during the intro.
    EXPECT_TRUE(page->isLevelChoosed());
    engine::GameObject* cam = world.Find("Main Camera");
    EXPECT_FLOAT_EQ(cam->transform()->position().x, page->maxCamPoint());
    EXPECT_GT(page->maxCamPoint(), 1.0f) << "the glide starts at the room's far end";

    world.Step(5);
    TapAt(Seat("Gippo"));  // fading up: the animals are not shown yet
    // The frame limit keeps a glide that never starts from hanging the test; a result below zero
    // fails it.
    ASSERT_GE(StepUntil([&] { return page->isStartMotionActive(); }, 200), 0);
    TapAt(Seat("Gippo"));  // gliding
    world.Step(5);
    TapAt(Seat("Gippo"));
    EXPECT_TRUE(SoundTimes(0).empty());
    EXPECT_TRUE(page->isLevelChoosed());

    FinishIntro();
    // The camera travels from maxCamPoint down to GLIDE_END_X, so the end may be passed slightly
    // but not missed.
    EXPECT_LE(cam->transform()->position().x, game::ui::ChooseGamePage::GLIDE_END_X);
    EXPECT_FALSE(page->isStartMotionActive());
    TapAt(Seat("Gippo"));
    world.Step();
    EXPECT_EQ(SoundTimes(0).size(), 1u);
    // True again, this time because an animal has been taken, which shuts out further taps.
    EXPECT_TRUE(page->isLevelChoosed());
}

TEST_F(ChooseGamePageTest, TheWalkPlaysTheDoorAtFiveAndSevenSecondsAndLoadsTheSceneOnce) {
    Boot();
    FinishIntro();
    TapAt(Seat("Gippo"));
    // Sounds and the load are measured from here: sound 0 at once, sound 1 after 5 s, sound 2
    // after 7 s and the scene after 12.25 s.
    const double tap = Now();
    world.Step();
    // Neither of these taps may restart the walk or change its goal, so the list of loads further
    // down must hold the hippo's scene alone.
    TapAt(Seat("Gorilla"));  // a second tap, on another animal
    TapAt(Seat("Gippo"));

    // The seated figure and the walking one are separate objects; the choice switches one off and
    // the other on.
    EXPECT_FALSE(Room("Characters/Gippo")->activeSelf()) << "the seated hippo has gone";
    EXPECT_TRUE(Room("Characters/GippoWalk")->activeSelf());
    ASSERT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 1000), 0);
    // Runs on after the first load, so that a second one would be recorded too.
    world.Step(120);

    ASSERT_EQ(SoundTimes(0).size(), 1u);
    EXPECT_NEAR(SoundTimes(0)[0] - tap, 0.0, 0.021);
    ASSERT_EQ(SoundTimes(1).size(), 1u);
    EXPECT_NEAR(SoundTimes(1)[0] - tap, 5.0, 0.041);
    ASSERT_EQ(SoundTimes(2).size(), 1u);
    EXPECT_NEAR(SoundTimes(2)[0] - tap, 7.0, 0.041);
    ASSERT_THAT(loadedScenes, ElementsAre("HIPPO_SCENE"));
    EXPECT_NEAR(loadTimes[0] - tap, 12.25, 0.1);
}

TEST_F(ChooseGamePageTest, TheDoorOpensWithTheFirstSoundAndClosesWithTheSecond) {
    Boot();
    FinishIntro();
    auto* door = Room("Door")->GetComponent<engine::Animator>();
    TapAt(Seat("Gippo"));
    ASSERT_GE(StepUntil([&] { return SoundTimes(1).size() == 1; }, 400), 0);
    // The door is read one step after the sound is heard, not in the same frame.
    world.Step();
    EXPECT_EQ(door->currentState(), "Opened");
    EXPECT_TRUE(Room("Door/Open")->activeSelf());
    ASSERT_GE(StepUntil([&] { return SoundTimes(2).size() == 1; }, 200), 0);
    world.Step();
    EXPECT_EQ(door->currentState(), "Closed");
}

// A refused choice must leave nothing half done: no sound, no walking lion, and the lock released
// so that another animal can be tapped.
TEST_F(ChooseGamePageTest, AnAnimalWithoutItsSceneLogsAnErrorAndTheRoomStaysUsable) {
    Boot();
    FinishIntro();
    {
        engine::ScopedLogCapture log;
        TapAt(Seat("Lion"));
        world.Step(30);
        // Exactly one error over 30 frames shows that the tap is handled once and not tried again
        // each frame.
        EXPECT_EQ(log.Count("LION_SCENE is not part of the game"), 1);
    }
    EXPECT_TRUE(SoundTimes(0).empty());
    EXPECT_FALSE(page->isLevelChoosed());
    EXPECT_TRUE(Room("Characters/Lion")->activeSelf());
    // The hippo's start sound shows that the room still takes a choice after the failed one.
    TapAt(Seat("Gippo"));
    world.Step();
    EXPECT_EQ(SoundTimes(0).size(), 1u);
}

// The button is tried in each of three busy phases: fade, glide and walk. Had any press been
// taken, the main menu would appear among the loaded scenes.
TEST_F(ChooseGamePageTest, TheBackButtonIsIgnoredWhileTheIntroRunsOrAnAnimalWalks) {
    Boot();
    engine::GameObject* back = world.Find("Canvas/BackButton");
    ASSERT_NE(back, nullptr);
    world.Step(5);
    TapUi(back);  // fading up
    ASSERT_GE(StepUntil([&] { return page->isStartMotionActive(); }, 200), 0);
    world.Step(5);
    TapUi(back);  // gliding
    FinishIntro();
    EXPECT_TRUE(loadedScenes.empty());

    TapAt(Seat("Gippo"));
    world.Step(60);
    TapUi(back);  // walking
    ASSERT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 1000), 0);
    // Two loads could follow each other, so the test keeps stepping to see that the press during
    // the walk was dropped and not just delayed.
    world.Step(120);
    EXPECT_THAT(loadedScenes, ElementsAre("HIPPO_SCENE"));
}

TEST_F(ChooseGamePageTest, TheBackButtonFadesToTheMainMenuWhosePlayButtonLeadsBack) {
    Boot();
    FinishIntro();
    auto* fade = world.Find("Canvas/ChooseLevelMenu/FadePanel")->GetComponent<engine::Graphic>();
    // The panel has to be clear first, or the rise of its alpha after the press would prove
    // nothing.
    ASSERT_LE(fade->alpha(), 0.0f);
    TapUi(world.Find("Canvas/BackButton"));
    TapAt(Seat("Gippo"));  // the room is being left: no animal is chosen any more
    EXPECT_TRUE(SoundTimes(0).empty());
    EXPECT_GT(fade->alpha(), 0.0f) << "the room fades out";

    ASSERT_GE(StepUntil([&] { return fade->alpha() >= 1; }, 200), 0);
    // The menu is loaded half a second after the panel has become opaque, so the wait is timed
    // from this moment and not from the press.
    const double opaque = Now();
    ASSERT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 200), 0);
    ASSERT_THAT(loadedScenes, ElementsAre("_0_MAIN_MENU"));
    EXPECT_NEAR(loadTimes[0] - opaque, 0.5, 0.021);

    // The menu's play button leads back to the room.
    world.Step(120);
    Tap("Game/Background/ZezizazButton");
    ASSERT_GE(StepUntil([&] { return loadedScenes.size() == 2; }, 600), 0);
    EXPECT_THAT(loadedScenes, ElementsAre("_0_MAIN_MENU", "_1_CHOOSE_LEVEL"));
    world.Step();
    EXPECT_NE(world.Find("Canvas/BackButton"), nullptr);
}

// The lock here comes from the scene, as no preference is stored. A tap then opens the warning,
// keeps the animal seated and frees the page for the next tap.
TEST_F(ChooseGamePageTest, ALockedAnimalWithNoAdReadyOpensTheWarningWhichItsButtonCloses) {
    Boot();
    FinishIntro();
    engine::GameObject* badge = Room("Characters/Gorilla/GorillaChoice/AdBadge");
    EXPECT_TRUE(badge->activeSelf()) << "no stored key: the authored lock holds";
    TapAt(Seat("Gorilla"));
    engine::GameObject* popup = world.Find("Canvas/PanelWarning");
    ASSERT_NE(popup, nullptr);
    // The popup grows to its full size over some frames; 30 are enough for its scale to reach 1.
    world.Step(30);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(SoundTimes(0).empty());
    EXPECT_FALSE(page->isLevelChoosed());
    // The default of -1 tells a missing key from a stored 0, which would mean unlocked.
    EXPECT_EQ(prefs.GetInt("GORILLA", -1), -1) << "nothing stored";

    ASSERT_TRUE(popup->transform()
                    ->Find("ButtonClose")
                    ->gameObject()
                    ->GetComponent<engine::Button>()
                    ->Click());
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(ChooseGamePageTest, AStoredZeroFreesAnAnimalThatTheSceneLocks) {
    // Stored before Boot so that the room finds it when it sets up its badges. A stored value wins
    // over the lock in the scene.
    prefs.SetInt("GORILLA", 0);
    Boot();
    FinishIntro();
    EXPECT_FALSE(Room("Characters/Gorilla/GorillaChoice/AdBadge")->activeSelf());
    TapAt(Seat("Gorilla"));
    ASSERT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 1000), 0);
    EXPECT_THAT(loadedScenes, ElementsAre("GORILLA_SCENE"));
    // Find passes over objects that are switched off, so null means that the warning was not
    // opened.
    EXPECT_EQ(world.Find("Canvas/PanelWarning"), nullptr);
}

TEST_F(ChooseGamePageTest, WithAdvertisingRemovedALockedAnimalIsUnlockedByItsTap) {
    // Paid to remove ads: no rewarded ad can ever unlock it, so the tap does (as a reward).
    prefs.SetInt("remove_ads", 1);
    Boot();
    FinishIntro();
    ASSERT_TRUE(game::ads::GameConfig::IsRemoveAds);
    engine::GameObject* badge = Room("Characters/Gorilla/GorillaChoice/AdBadge");
    // Removing adverts does not lift the lock by itself: the badge still shows until the animal is
    // tapped.
    ASSERT_TRUE(badge->activeSelf());
    TapAt(Seat("Gorilla"));
    EXPECT_FALSE(badge->activeSelf());
    // The unlock is stored as 0, the same value that frees the animal in the test above, and the
    // same tap goes on to start the walk.
    EXPECT_EQ(prefs.GetInt("GORILLA", -1), 0);
    EXPECT_TRUE(page->isLevelChoosed());
    ASSERT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 1000), 0);
    EXPECT_THAT(loadedScenes, ElementsAre("GORILLA_SCENE"));
    EXPECT_EQ(world.Find("Canvas/PanelWarning"), nullptr);
}

// With consent refused no rewarded ad can come in this run: the locked gorilla opens on its
// first tap as with advertising removed. Offline, which passes, with consent given earlier,
// the warning asks to try again as before.
struct NoAdCase {
    const char* name;
    const char* consent;
    bool online;
    bool opens;
};

class LockedWithoutAds : public ChooseGamePageTest,
                         public ::testing::WithParamInterface<NoAdCase> {};

TEST_P(LockedWithoutAds, ALockedAnimalOpensOnItsFirstTapOnlyWhenNoAdCanComeThisRun) {
    const NoAdCase& c = GetParam();
    assets_->Write("config/ads_sandbox.json",
                   std::string(R"({"initializationSeconds": 0.3, "consent": )") + c.consent + "}");
    if (!c.online)
        world.Service<engine::Application>().SetInternetReachability(
            engine::NetworkReachability::NotReachable);
    Boot();
    game::ads::SDKManager::Instance()->Init();  // as the loading screen does
    FinishIntro();
    world.Step(60);  // the consent form has answered
    engine::GameObject* badge = Room("Characters/Gorilla/GorillaChoice/AdBadge");
    ASSERT_TRUE(badge->activeSelf()) << "the gorilla is locked";
    TapAt(Seat("Gorilla"));
    world.Step(30);
    EXPECT_EQ(page->isLevelChoosed(), c.opens);
    EXPECT_EQ(prefs.GetInt("GORILLA", -1), c.opens ? 0 : -1);
    EXPECT_EQ(badge->activeSelf(), !c.opens);
    EXPECT_EQ(world.Find("Canvas/PanelWarning") != nullptr, !c.opens) << "the warning";
    if (!c.opens) return;
    ASSERT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 1000), 0);
    EXPECT_THAT(loadedScenes, ElementsAre("GORILLA_SCENE"));
}

INSTANTIATE_TEST_SUITE_P(
    Consent, LockedWithoutAds,
    ::testing::Values(
        NoAdCase{"Refused", R"({"required": true, "allowsAds": false, "formSeconds": 0.5})", true,
                 true},
        NoAdCase{
            "OfflineGivenEarlier",
            R"({"required": true, "allowsAds": true, "givenEarlier": true, "formSeconds": 0.5})",
            false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The rating prompt of a player who has not rated yet, and where it is drawn.
class WaitingRoomPanelsTest : public ChooseGamePageTest {
  protected:
    // This count makes the room show its rating prompt, and it has to be stored before Boot.
    void SetUp() override { prefs.SetInt("Play_Game", 5); }
    // Looks the prompt up by name with FindAll, which also finds it while it is switched off. If
    // there is none, at(0) throws.
    engine::GameObject* Rating() { return world.FindAll("PanelRateGame").at(0); }
    // Back to front, the position of the first graphic of an object in what is drawn.
    int DrawnAt(const std::string& name) {
        // A smaller index is drawn earlier and so lies underneath. An object that is not drawn
        // gives -1.
        const auto list = world.Service<engine::CanvasSystem>().DrawList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].graphic->name() == name) return static_cast<int>(i);
        return -1;
    }
    // Gives the alpha an object is really drawn with, taken from the draw list. The -1 for an
    // object not drawn lies outside the range of an alpha, so it cannot pass for a transparent
    // one.
    float DrawnAlpha(const std::string& name) {
        for (const auto& item : world.Service<engine::CanvasSystem>().DrawList())
            if (item.graphic->name() == name) return item.alpha;
        return -1;
    }
};

TEST_F(WaitingRoomPanelsTest, TheRatingPromptIsUnderTheFadeOpaqueAndAnsweredOnlyOnceItShows) {
    Boot();
    world.Step();
    ASSERT_TRUE(Rating()->activeInHierarchy());
    EXPECT_LT(DrawnAt("PanelRateGame"), DrawnAt("FadePanel"));
    // Also proves that the prompt is drawn at all: a missing one would give -1 above and still
    // count as below the fade.
    EXPECT_FLOAT_EQ(DrawnAlpha("PanelRateGame"), 1.0f);
    // Still dark: the stars cannot be seen, so a tap on one changes nothing.
    ASSERT_GE(DrawnAlpha("FadePanel"), 0.95f);
    TapUi(Rating()->transform()->Find("Stars/Star2")->gameObject());
    EXPECT_TRUE(Rating()->activeSelf());
    EXPECT_EQ(prefs.GetInt("Rate_Us", 0), 0);
    FinishIntro();
    // The same star as before, now visible: this time the tap closes the prompt and stores the
    // answer.
    TapUi(Rating()->transform()->Find("Stars/Star2")->gameObject());
    EXPECT_FALSE(Rating()->activeSelf());
    EXPECT_EQ(prefs.GetInt("Rate_Us", 0), 1);
}

TEST_F(WaitingRoomPanelsTest, TheRatingPromptStepsAsideWhileTheWarningShows) {
    Boot();
    FinishIntro();
    ASSERT_TRUE(Rating()->activeSelf());
    engine::GameObject* popup = world.FindAll("PanelWarning").at(0);
    TapAt(Seat("Gorilla"));  // locked, and no rewarded ad is ready
    world.Step(30);
    ASSERT_TRUE(popup->activeSelf());
    // Checked first because -1, for a popup that is not drawn, would satisfy the comparison with
    // the fade below.
    EXPECT_GE(DrawnAt("PanelWarning"), 0);
    EXPECT_LT(DrawnAt("PanelWarning"), DrawnAt("FadePanel")) << "the walk's fade covers it";
    EXPECT_FALSE(Rating()->activeSelf());
    TapUi(popup->transform()->Find("ButtonClose")->gameObject());
    EXPECT_FALSE(popup->activeSelf());
    // Closing the warning brings the prompt back, so the player can still answer it.
    EXPECT_TRUE(Rating()->activeSelf());
    EXPECT_EQ(prefs.GetInt("Rate_Us", 0), 0) << "nothing answered on the player's behalf";
}

// Patients remembered: after a restart the hippo healed with two stars wears a two-star
// badge on its seat, the others none; the badge takes no press and stays clear of the
// rewarded-ad badge.
TEST_F(ChooseGamePageTest, HealedPatientsWearTheirBestStarsOnTheirSeats) {
    prefs.SetInt("stars_GIPPO", 2);  // stored by an earlier run's end panel
    prefs.SetInt("GORILLA", 1);      // the gorilla waits behind a rewarded ad
    Boot();
    FinishIntro();
    auto shown = [&](const std::string& animal) {
        int n = 0;
        for (const char* star : {"Star1", "Star2", "Star3"})
            n += Room("Characters/" + animal + "/StarBadge/" + star)->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown("Gippo"), 2);
    EXPECT_TRUE(Room("Characters/Gippo/StarBadge/Plaque")->activeSelf());
    for (const char* other : {"Crocodile", "Lion", "Gorilla"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(shown(other), 0);
        EXPECT_FALSE(Room(std::string("Characters/") + other + "/StarBadge/Plaque")->activeSelf());
    }
    // Two stars centred on the plaque.
    const float a = Room("Characters/Gippo/StarBadge/Star1")->transform()->localPosition().x;
    const float b = Room("Characters/Gippo/StarBadge/Star2")->transform()->localPosition().x;
    EXPECT_FLOAT_EQ(a, -b);
    EXPECT_GT(b, 0.0f);

    // The rewarded-ad badge sits at the top of the seated animal, the star badge low on the
    // seat, drawn below it: they never cover each other.
    engine::GameObject* adBadge = Room("Characters/Gorilla/GorillaChoice/AdBadge");
    ASSERT_TRUE(adBadge->activeInHierarchy());
    engine::GameObject* plaque = Room("Characters/Gorilla/StarBadge/Plaque");
    auto* adSprite = adBadge->GetComponent<engine::SpriteRenderer>();
    auto* plaqueSprite = plaque->GetComponent<engine::SpriteRenderer>();
    const float adBottom = adBadge->transform()->position().y - adSprite->size().y / 2;
    const float plaqueTop = plaque->transform()->position().y + plaqueSprite->size().y / 2;
    EXPECT_GT(adBottom, plaqueTop);
    EXPECT_LT(plaqueSprite->sortingOrder(), adSprite->sortingOrder());

    // A press on the badge reaches the hippo behind it.
    EXPECT_EQ(Room("Characters/Gippo/StarBadge")->GetComponent<engine::Collider2D>(), nullptr);
    TapAt(Room("Characters/Gippo/StarBadge/Star1")->transform()->position().xy());
    world.Step();
    EXPECT_EQ(SoundTimes(0).size(), 1u) << "the hippo was chosen";
}

}  // namespace
