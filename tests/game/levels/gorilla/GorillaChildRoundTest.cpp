// A child plays the gorilla in its own way: it takes the wrong tool first, puts tools back
// early, lets go beside the spots and sits idle for a while, all through the pointer on the
// authored scene. Whatever the order, the level still reaches its end panel with the exact
// report counts. Each seed is one such child.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GorillaGameState.h"
#include "game/levels/LevelTestSupport.h"

namespace {

using engine::GameObject;
using level_test::ToolWay;

// A bracket is held by its middle and lands 0.45 below its holder, on the tooth.
const std::vector<ToolWay> kTools = {
    {"Pincet", "Rabbish", {-0.29f, 0.8f}},
    {"Toothbrush_Gorilla", "Dirt", {-0.34f, 0.54f}},
    {"Ultraviolettool", "DirtForWhite", {-0.06f, 0.76f}},
    {"StoneTool", "Stone", {-0.13f, 0.75f}},
    {"Breckets", "BracketHolder", {0.0f, 0.45f}},
};

class GorillaChildRound : public level_test::ChildRound {
  protected:
    void SetUp() override {
        LoadLevel("GORILLA_SCENE", game::treatment::Enumerators::GameScene::GORILLA_SCENE);
        if (HasFatalFailure()) return;
        game::core::GorillaGameState().SetState();
    }

    // The first tool of that name still in play (a placed bracket has its collider off).
    GameObject* Tool(const char* name) override {
        for (GameObject* go : world.FindAll(name, false))
            if (Open(go)) return go;
        return nullptr;
    }

    void Work(const ToolWay& way, GameObject* tool, GameObject* spot) override {
        const std::string name = way.tool;
        if (name == "Toothbrush_Gorilla" || name == "StoneTool")
            Rub(way, spot);
        else if (name == "Pincet")
            Tweeze(way, tool, spot);
        else
            ChildRound::Work(way, tool, spot);
    }
};

TEST_P(GorillaChildRound, AnyOrderOfMovesStillReachesTheEndPanelWithTheExactCounts) {
    PlayToTheEnd(
        kTools, 400,
        {{"RABBISH", 3}, {"DIRT", 306}, {"WHITING", 306}, {"STONES", 306}, {"BRECKETS", 12}},
        {1, 2, 3});
}

INSTANTIATE_TEST_SUITE_P(Seeds, GorillaChildRound, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
