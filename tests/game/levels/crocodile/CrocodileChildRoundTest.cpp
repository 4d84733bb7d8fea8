// A child plays the crocodile in its own way: it takes the wrong tool first, puts tools back
// early, lets go beside the spots and sits idle for a while, all through the pointer on the
// authored scene. Whatever the order, the level still reaches its end panel with the exact
// report counts. Each seed is one such child.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/CrocodileGameState.h"
#include "game/levels/LevelTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using level_test::ToolWay;

const std::vector<ToolWay> kTools = {
    {"Toothbrush", "Dirt", {-0.36f, 0.58f}},
    {"Pincet", "Rabbish", {-0.29f, 0.8f}},
    {"Zond", "CariesPart1", {-0.11f, 0.89f}},
    {"AirToolDragger", "AirPoint", {-0.04f, -0.73f}},
    {"Bormachine", "CariesPart2", {-0.29f, 1.01f}},
    {"PlombaTool", "CariesPart3", {-0.41f, -0.54f}},
    {"LaserTool", "CariesPart4", {-0.36f, 0.99f}},
};

class CrocodileChildRound : public level_test::ChildRound {
  protected:
    void SetUp() override {
        LoadLevel("CROCODILE_SCENE", game::treatment::Enumerators::GameScene::CROCODILE_SCENE);
        if (HasFatalFailure()) return;
        game::core::CrocodileGameState().SetState();
    }

    void Work(const ToolWay& way, GameObject* tool, GameObject* spot) override {
        const std::string name = way.tool;
        if (name == "Toothbrush") {
            Rub(way, spot);
        } else if (name == "Pincet") {
            Tweeze(way, tool, spot);
        } else if (name == "Zond") {
            const Vector2 c = Where(spot) - way.reach;
            for (int i = 0; i < static_cast<int>(Uniform(1, 4)); ++i) {
                Carry(c + Vector2{0, 0.9f});
                Carry(c);
                Stay(0.1f);
            }
        } else if (name == "PlombaTool") {
            if (Chance(0.8f)) {
                Carry(Where(world.Find("PlombaBottle")) - way.reach);
                Stay(0.3f);
            }
            Carry(Where(spot) - way.reach);
            Stay(Uniform(0.2f, 1.5f));
        } else {
            ChildRound::Work(way, tool, spot);
        }
    }
};

TEST_P(CrocodileChildRound, AnyOrderOfMovesStillReachesTheEndPanelWithTheExactCounts) {
    PlayToTheEnd(kTools, 400,
                 {{"DIRT", 306},
                  {"RABBISH", 3},
                  {"CARIES_PART_1", 9},
                  {"AIR_TOOL", 1},
                  {"CARIES_PART_2", 306},
                  {"CARIES_PART_3", 9},
                  {"CARIES_PART_4", 306}},
                 {1, 2, 3});
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrocodileChildRound, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
