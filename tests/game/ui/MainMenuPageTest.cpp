/*
 * Runs the main menu scene by taps and frame steps and checks what comes out: scene loads, opened
 * links, a quit request and the notice for a link that fails. The fixture puts a recording link
 * opener in place before the menu boots, so links end up in a list the tests can read. Tests that
 * need a settled menu first step until the dark panel over it is clear; one taps play earlier on
 * purpose. The links go through the parent gate, so its question has to be answered before
 * anything is recorded.
 */
#include "game/ui/MainMenuPage.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GateTestSupport.h"
#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/ui/LinkNotice.h"

namespace {

using ::testing::ElementsAre;

// Stores the last argument of each command, where the tests expect the link, and returns `opens`
// as the result. The link is stored before the result is given, so a failed opening counts in
// `links` too.
class RecordingOpener : public engine::LinkOpener {
  public:
    bool Run(const std::vector<std::string>& argv) override {
        links.push_back(argv.back());
        return opens;
    }
    std::vector<std::string> links;
    bool opens = true;  // false: a desktop with nothing to open links with
};

class MainMenuPageTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        world.Service<engine::Application>().SetLinkOpener(opener);
        BootMenu();
        // Looked up after the boot, since the panel belongs to the loaded scene. The tests read it
        // only before the menu is left.
        fade = world.Find("Canvas/MainMenuPage/FadePanel")->GetComponent<engine::Image>();
    }
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    engine::Image* fade = nullptr;
};

TEST_F(MainMenuPageTest, TheMenuFadesUpAndPlayTappedTwiceLoadsTheRoomOnceHalfASecondAfterBlack) {
    ASSERT_GE(StepUntil([&] { return fade->alpha() <= 0; }, 100), 0);
    // Taken before the first tap: once the button is off, Find no longer returns it.
    const engine::Vector2 play =
        world.Find("Game/Background/ZezizazButton")->transform()->position().xy();
    TapAt(play);
    EXPECT_EQ(world.Find("Game/Background/ZezizazButton"), nullptr) << "the button is off";
    TapAt(play);  // where the button was: nothing takes this tap

    ASSERT_GE(StepUntil([&] { return fade->alpha() >= 1; }, 100), 0);
    const double opaque = Now();
    ASSERT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 100), 0);
    // Sixty more frames give a second load time to show itself; ElementsAre with one name would
    // then fail.
    world.Step(60);
    ASSERT_THAT(loadedScenes, ElementsAre("_1_CHOOSE_LEVEL"));
    // With frames of 0.02 s the tolerance lets the load come one frame early or late: 0.52 s
    // passes, 0.54 s does not.
    EXPECT_NEAR(loadTimes[0] - opaque, 0.5, 0.021);
}

TEST_F(MainMenuPageTest, PlayDuringTheFadeUpTurnsTheFadeAroundAndStillLoads) {
    world.Step(10);  // the panel is still half dark
    ASSERT_GT(fade->alpha(), 0.2f);
    Tap("Game/Background/ZezizazButton");
    ASSERT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 200), 0);
    EXPECT_THAT(loadedScenes, ElementsAre("_1_CHOOSE_LEVEL"));
}

TEST_F(MainMenuPageTest, SiteAndStoreOpenTheirLinksExitQuitsAndTheSoundButtonDoesNothing) {
    ASSERT_GE(StepUntil([&] { return fade->alpha() <= 0; }, 100), 0);
    // Each link waits for a grown-up's answer to the parent gate; a wrong one opens nothing.
    for (const char* button : {"SiteButton", "MarketButton"}) {
        SCOPED_TRACE(button);
        // The list is not cleared between the buttons, so the count starts at 0 for the site and
        // at 1 for the store.
        const size_t before = opener->links.size();
        Tap(std::string("Game/Background/UI/") + button);
        ASSERT_NE(gate_test::OpenGate(), nullptr);
        gate_test::AnswerWrong();
        // The gate refuses a new question while a wrong answer still shows, so the second tap has
        // to wait this out.
        world.Step(gate_test::kWrongFrames);
        Tap(std::string("Game/Background/UI/") + button);
        world.Step(10);
        EXPECT_EQ(opener->links.size(), before) << "opened before the answer";
        gate_test::AnswerRight();
        world.Step(10);
    }
    EXPECT_THAT(opener->links,
                ElementsAre(game::ui::MainMenuPage::SITE_URL, game::ui::MainMenuPage::MARKET_URL));
    EXPECT_NE(std::string(game::ui::MainMenuPage::MARKET_URL).find("details?q=pname:"),
              std::string::npos);

    // The sound button takes no action through the page, even when it is tapped.
    engine::Transform* sound = world.Find("Game/Background")->transform()->Find("UI/SoundButton");
    ASSERT_NE(sound, nullptr);
    auto* page = dynamic_cast<game::ui::MainMenuPage*>(
        game::core::Game::Instance().GetManager<game::core::IUIManager>()->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    page->ExecuteButton(sound->gameObject(), {});
    EXPECT_EQ(opener->links.size(), 2u);
    EXPECT_FALSE(world.Service<engine::Application>().quitRequested());

    Tap("Game/Background/UI/ExitButton");
    EXPECT_TRUE(world.Service<engine::Application>().quitRequested());
    world.Step(120);
    EXPECT_TRUE(loadedScenes.empty());
}

// A link let through the gate that nothing here can open says so for 3 s, over the top of the
// menu, which goes on under it; the platform's log line stays. One that opens says nothing.
TEST_F(MainMenuPageTest, ALinkThatCannotOpenSaysSoForThreeSeconds) {
    using game::ui::LinkNotice;
    ASSERT_GE(StepUntil([&] { return fade->alpha() <= 0; }, 100), 0);
    Tap("Game/Background/UI/SiteButton");
    gate_test::AnswerRight();
    world.Step(10);
    ASSERT_EQ(opener->links.size(), 1u);
    // Either state will do: no notice was ever made, or one exists and is hidden.
    EXPECT_TRUE(LinkNotice::instance() == nullptr || !LinkNotice::instance()->isShowing())
        << "a notice for a link that opened";

    opener->opens = false;
    // Capturing starts after the link that opened, so the line found below belongs to the failed
    // one.
    engine::ScopedLogCapture log;
    Tap("Game/Background/UI/MarketButton");
    gate_test::AnswerRight();
    world.Step();
    ASSERT_EQ(opener->links.size(), 2u);
    EXPECT_TRUE(log.Contains("the link handler did not start")) << "the log line stays";
    ASSERT_NE(LinkNotice::instance(), nullptr);
    engine::GameObject* text = world.Find("LinkNotice/Card/Text");
    ASSERT_NE(text, nullptr) << "no notice";
    EXPECT_EQ(text->GetComponent<engine::Text>()->text(), LinkNotice::CANNOT_OPEN);
    world.Step(30);
    EXPECT_FLOAT_EQ(world.Find("LinkNotice/Card")->transform()->localScale().x, 1.0f);
    // The menu goes on under it.
    Tap("Game/Background/UI/SiteButton");
    EXPECT_EQ(gate_test::AskedFor(), "site");
    gate_test::CloseGate();

    const int frames = StepUntil([&] { return !LinkNotice::instance()->isShowing(); }, 400);
    // The 32 frames already gone are the one after the answer, the thirty for the card and the one
    // the last tap takes. At 0.02 s a frame, 118 more make 150 frames, or 3 s.
    EXPECT_NEAR((frames + 32) * world.dt(), LinkNotice::SHOW_SECONDS, 0.1) << frames << " frames";
}

}  // namespace
