// A child plays the lion in its own way: it takes the wrong tool first, puts tools back early,
// lets go beside the spots, tries new teeth in the wrong gaps and sits idle for a while, all
// through the pointer on the authored scene. Whatever the order, the level still reaches its end
// panel with the exact report counts. Each seed is one such child.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/LionGameState.h"
#include "game/levels/LevelTestSupport.h"
#include "game/tools/DentClipComponent.h"

namespace {

using engine::GameObject;
using level_test::ToolWay;

const std::vector<ToolWay> kTools = {
    {"Pincet", "Rabbish", {-0.29f, 0.8f}},          {"Toothbrush_Lion", "Dirt", {-0.34f, 0.53f}},
    {"Syringe", "Target", {-0.23f, -0.87f}},        {"DentClip", "BadTeeth", {-0.5f, 1.68f}},
    {"NewTooth", "NewTeeth", {0.0f, -0.43f}},       {"GelBottle", "Crack", {-0.19f, 0.52f}},
    {"PolishingMachine", "Crack", {-0.23f, 0.93f}},
};

class LionChildRound : public level_test::ChildRound {
  protected:
    void SetUp() override {
        LoadLevel("LION_SCENE", game::treatment::Enumerators::GameScene::LION_SCENE);
        if (HasFatalFailure()) return;
        game::core::LionGameState().SetState();
    }

    bool Open(GameObject* spot) const override {
        if (!spot->activeInHierarchy()) return false;
        auto* c = spot->GetComponent<engine::Collider2D>();
        return c && c->enabled();  // a group named like its spots is none
    }

    void Work(const ToolWay& way, GameObject* tool, GameObject* spot) override {
        const std::string name = way.tool;
        if (name == "Toothbrush_Lion") {
            Rub(way, spot);
        } else if (name == "Pincet") {
            Tweeze(way, tool, spot);
        } else if (name == "Syringe") {
            if (Chance(0.8f)) {
                Carry(Where(world.Find("MedicineBottle")));
                Stay(0.3f);
            }
            Carry(Where(spot) - way.reach);
            Stay(Uniform(0.2f, 3.0f));
        } else if (name == "DentClip") {
            auto* clip = tool->GetComponentInChildren<game::tools::DentClipComponent>();
            if (!clip->badToothPart) {
                Carry(Where(spot) - way.reach);
                Stay(Uniform(0.3f, 3.0f));
            }
            if (clip->badToothPart && Chance(0.75f)) {
                Stay(1.0f);  // the bin comes
                Carry(Where(world.Find("Bin")) - way.reach);
                Stay(0.3f);
            }
        } else {
            ChildRound::Work(way, tool, spot);
        }
    }
};

TEST_P(LionChildRound, AnyOrderOfMovesStillReachesTheEndPanelWithTheExactCounts) {
    PlayToTheEnd(kTools, 800,
                 {{"RABBISH", 3},
                  {"DIRT", 306},
                  {"SYRINGE", 68},
                  {"TEETH_PULLING", 8},
                  {"IMPLANT_SETTING", 4},
                  {"CRACK_CREAMING", 2},
                  {"POLISHING", 502}},
                 {1, 2, 3, 4});
}

INSTANTIATE_TEST_SUITE_P(Seeds, LionChildRound, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
