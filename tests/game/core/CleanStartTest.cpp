// The game's own first scene, as a player starts it: the loading screen starts the services and
// hands over to the waiting room, and nothing on the way is logged as an error.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/core/LoadingUIManager.h"
#include "game/ui/MenuTestSupport.h"

namespace {

class CleanStart : public menu_test::MenuTest {
  protected:
    // Every error line logged so far, one a line.
    std::string Errors() const {
        std::string out;
        for (const auto& line : log.lines())
            if (line.level == engine::LogLevel::Error) out += line.text + "\n";
        return out;
    }
    engine::ScopedLogCapture log;
};

TEST_F(CleanStart, TheLoadingScreenRunsNoPageOfAnotherSceneAndLogsNoError) {
    ASSERT_TRUE(world.LoadSceneNow("LOADING"));
    world.Step();  // the host's start step: the registry's Init
    auto* ui = game::core::Game::Instance().GetManager<game::core::IUIManager>();
    ASSERT_NE(dynamic_cast<game::core::LoadingUIManager*>(ui), nullptr);
    EXPECT_EQ(ui->GetCurrentPage(), nullptr);
    for (auto* m : game::core::Game::Instance().Managers()) EXPECT_TRUE(m->IsInited());
    int frames = StepUntil([&] { return world.activeScene().name == "_1_CHOOSE_LEVEL"; }, 11 * 60);
    ASSERT_GE(frames, 0) << "the loading screen hands over within its longest wait";
    world.Step(60);  // the waiting room's first second
    EXPECT_EQ(Errors(), "");
}

}  // namespace
