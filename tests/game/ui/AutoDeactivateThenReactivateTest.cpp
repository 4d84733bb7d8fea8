/*
 * Checks that enabling the component hides its target and brings it back after the delay, in a
 * world that moves 0.1 s per step.
 */
#include "game/ui/AutoDeactivateThenReactivate.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"

namespace {

struct AutoDeactivateThenReactivateTest : ::testing::Test {
    testing_support::TestWorld world{0.1};
    engine::GameObject* target = nullptr;
    engine::GameObject* holder = nullptr;
    void SetUp() override {
        target = world.CreateObject("Hand");
        holder = world.CreateObject("Hint");
        // Inactive before the component is added, so target and delay are set before it is first
        // enabled.
        holder->SetActive(false);
        auto* c = holder->AddComponent<game::ui::AutoDeactivateThenReactivate>();
        c->targetObject = target;
        c->delay = 1.0f;
    }
};

TEST_F(AutoDeactivateThenReactivateTest, EachEnableHidesTheTargetForTheDelay) {
    for (int round = 0; round < 2; ++round) {
        holder->SetActive(true);
        EXPECT_FALSE(target->activeSelf());
        // Nine steps are 0.9 s, short of the 1 s delay; two more make 1.1 s, so the check doesn't
        // hang on rounding at exactly 1 s.
        world.Step(9);
        EXPECT_FALSE(target->activeSelf());
        world.Step(2);
        EXPECT_TRUE(target->activeSelf());
        holder->SetActive(false);
    }
}

TEST_F(AutoDeactivateThenReactivateTest, WithoutATargetNothingHappens) {
    holder->GetComponent<game::ui::AutoDeactivateThenReactivate>()->targetObject = nullptr;
    holder->SetActive(true);
    world.Step(20);
    EXPECT_TRUE(target->activeSelf());
}

TEST(AutoDeactivateThenReactivateDefaults, WaitsThreeSeconds) {
    EXPECT_EQ(game::ui::AutoDeactivateThenReactivate{}.delay, 3.0f);
}

}  // namespace
