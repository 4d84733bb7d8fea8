// The end panel of every level scene in the build list, on the game's own files: once the
// closing has faded the level out and the panel shows, the panel's button leaves for the
// waiting room at once, and the level's back button, hidden under the fade, takes no tap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/BaseGamepage.h"
#include "game/treatment/BaseGameplayController.h"
#include "game/ui/EndPanel.h"
#include "game/ui/Timer.h"

namespace {

using game::ui::EndPanel;
using game::ui::Timer;

class LevelEndPanelTest : public menu_test::MenuTest {
  protected:
    // The level scenes of the build list (every scene but the menus).
    std::vector<std::string> LevelScenes() {
        std::vector<std::string> out;
        for (const std::string& name : world.buildList())
            if (name != "_0_MAIN_MENU" && name != "_1_CHOOSE_LEVEL" && name != "LOADING")
                out.push_back(name);
        return out;
    }
    // Loads the level, lets its opening run and closes it as its last phase does, up to the
    // moment the end panel opens over the faded-out level.
    void PlayToTheEndPanel(const std::string& scene) {
        ASSERT_TRUE(world.LoadSceneNow(scene));
        world.Step();
        auto* ui = game::core::Game::Instance().GetManager<game::core::IUIManager>();
        auto* page =
            ui ? dynamic_cast<game::treatment::BaseGamepage*>(ui->GetCurrentPage()) : nullptr;
        ASSERT_NE(page, nullptr) << scene;
        // The opening is over once the first table is in and the countdown runs.
        ASSERT_GE(StepUntil(
                      [] {
                          Timer* timer = Timer::instance();
                          return timer && timer->remainingDuration < Timer::START_DURATION;
                      },
                      60 * 60),
                  0)
            << scene << ": the countdown never started";
        page->controller()->CloseMouth();
        ASSERT_GE(
            StepUntil([] { return EndPanel::instance() && !EndPanel::instance()->flag; }, 60 * 60),
            0)
            << scene << ": the end panel never opened";
        openedAt = Now();
        loadedScenes.clear();
    }
    double openedAt = 0;
};

TEST_F(LevelEndPanelTest, TheButtonLeavesAtOnceAndTheHiddenBackButtonTakesNoTap) {
    const std::vector<std::string> scenes = LevelScenes();
    ASSERT_FALSE(scenes.empty());
    BootMenu();
    for (const std::string& scene : scenes) {
        PlayToTheEndPanel(scene);
        if (HasFatalFailure()) return;
        EndPanel* panel = EndPanel::instance();
        ASSERT_NE(panel->button.get(), nullptr) << scene;

        // The hippo's and the crocodile's are "but_Back", the lion's and the gorilla's
        // "BackButton".
        engine::GameObject* back = world.Find("Game/BackButtonHolder/but_Back");
        if (!back) back = world.Find("Game/BackButtonHolder/BackButton");
        ASSERT_NE(back, nullptr) << scene;
        TapAt(back->transform()->position().xy());
        world.Step(30);
        EXPECT_TRUE(loadedScenes.empty()) << scene << ": the hidden back button left the level";
        EXPECT_EQ(world.activeScene().name, scene);

        StepUntil([&] { return Now() >= openedAt + 6.0; }, 60 * 60);
        ASSERT_TRUE(panel->button->activeInHierarchy()) << scene;
        TapUi(panel->button.get());
        // At once, not when the panel's own 15 s are up.
        EXPECT_GE(StepUntil([&] { return !loadedScenes.empty(); }, 5), 0) << scene;
        EXPECT_EQ(loadedScenes, std::vector<std::string>{"_1_CHOOSE_LEVEL"}) << scene;
    }
}

}  // namespace
