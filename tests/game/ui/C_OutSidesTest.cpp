// The work-spot highlights: C_OutSide pulses, C_OutSidePart hides, C_OutSides addresses them.
#include "game/ui/C_OutSides.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/media/SpriteRenderer.h"
#include "game/ui/C_OutSide.h"
#include "game/ui/C_OutSidePart.h"

namespace {

using game::ui::C_OutSide;
using game::ui::C_OutSides;

// Three spots hang under one registry, whose list holds them as entries 0, 2 and 3. The tests pass
// f_Show these list positions, not indexes into spots.
struct C_OutSidesTest : ::testing::Test {
    testing_support::TestWorld world{1.0 / 60.0};
    std::vector<C_OutSide*> spots;
    C_OutSides* registry = nullptr;

    void SetUp() override {
        auto* root = world.CreateObject("OutSides");
        for (int i = 0; i < 3; ++i) {
            auto* go = world.CreateObject("Spot" + std::to_string(i), root->transform());
            // Opaque white to begin with, so the transparent green found after the first step
            // cannot be left over from the setup.
            go->AddComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 1});
            spots.push_back(go->AddComponent<C_OutSide>());
        }
        registry = root->AddComponent<C_OutSides>();
        registry->mmc_outSides = {spots[0], nullptr, spots[1], spots[2]};  // entry 1 empty
        world.Step();  // Start: the registry goes live and hides all
    }
    static engine::Color ColorOf(const C_OutSide* s) {
        return s->gameObject()->GetComponent<engine::SpriteRenderer>()->color();
    }
};

TEST_F(C_OutSidesTest, StartingRegistryIsLiveAndHidesEveryHighlight) {
    EXPECT_EQ(C_OutSides::instance(), registry);
    for (auto* s : spots) {
        EXPECT_EQ(ColorOf(s), (engine::Color{0, 1, 0, 0}));
        EXPECT_FALSE(s->isPulsing());
    }
}

TEST_F(C_OutSidesTest, ShowPulsesTheListedEntriesAndSkipsEmptyOnes) {
    // Entry 1 is null and 7 lies past the four entries; both are passed over, while 2 and 3 reach
    // spots[1] and spots[2].
    registry->f_Show({1, 2, 3, 7});
    EXPECT_FALSE(spots[0]->isPulsing());
    EXPECT_TRUE(spots[1]->isPulsing());
    EXPECT_TRUE(spots[2]->isPulsing());
    world.Step(20);
    const float t = engine::Time::time();
    // The alpha follows the world clock, not the time since f_Show: 89 degrees a second, with the
    // sign dropped so that it stays within 0 to 1.
    const float expected = std::fabs(std::sin(89.0f * t * engine::Mathf::Deg2Rad));
    EXPECT_NEAR(ColorOf(spots[1]).a, expected, 1e-5f);
    EXPECT_EQ(ColorOf(spots[1]).g, 1.0f);
    EXPECT_EQ(ColorOf(spots[1]).r, 0.0f);
    registry->f_HideAll();
    EXPECT_FALSE(spots[1]->isPulsing());
    EXPECT_EQ(ColorOf(spots[1]).a, 0.0f);
}

// The unsigned sine repeats after 180 degrees, which takes 2.02 s at 89 degrees a second. A
// stretch that long passes both zero and the peak whatever the starting phase, and steps of about
// 1.5 degrees a frame land close to each.
TEST_F(C_OutSidesTest, PulseRepeatsEveryTwoSeconds) {
    registry->f_Show({0});
    float lowest = 1, highest = 0;
    for (int f = 0; f < 122; ++f) {  // ~2.02 s
        world.Step();
        lowest = std::min(lowest, ColorOf(spots[0]).a);
        highest = std::max(highest, ColorOf(spots[0]).a);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
}

TEST_F(C_OutSidesTest, ASwitchedOffHighlightNeitherStartsNorKeepsPulsing) {
    spots[0]->gameObject()->SetActive(false);
    registry->f_Show({0, 2});
    EXPECT_FALSE(spots[0]->isPulsing());
    EXPECT_TRUE(spots[1]->isPulsing());
    // Switching the object off ends the pulse for good; switching it on again does not resume it.
    spots[1]->gameObject()->SetActive(false);
    world.Step();
    EXPECT_FALSE(spots[1]->isPulsing());
    spots[1]->gameObject()->SetActive(true);
    world.Step(5);
    EXPECT_FALSE(spots[1]->isPulsing());  // it waits for the next f_Show
}

TEST_F(C_OutSidesTest, AWorkSpotHidesItsOwnHighlight) {
    auto* spot = world.CreateObject("Tooth")->AddComponent<game::ui::C_OutSidePart>();
    spot->mc_outSite = spots[2];
    // These entries are spots[1] and spots[2], so f_Hide must stop the one in mc_outSite and leave
    // its neighbour pulsing.
    registry->f_Show({2, 3});
    spot->f_Hide();
    EXPECT_TRUE(spots[1]->isPulsing());
    EXPECT_FALSE(spots[2]->isPulsing());
    EXPECT_EQ(ColorOf(spots[2]).a, 0.0f);
    world.CreateObject("Bare")->AddComponent<game::ui::C_OutSidePart>()->f_Hide();  // no highlight
}

}  // namespace
