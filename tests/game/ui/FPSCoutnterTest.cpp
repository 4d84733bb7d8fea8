/*
 * Runs the frame-rate label in a test world whose frames all last a fixed time, so each expected
 * text and colour follows from the step length alone. The parameterised cases look at the very
 * first frame, one test follows the counter's fields through a whole interval, and the last one
 * asks the colour rule directly, without a world.
 */
#include "game/ui/FPSCoutnter.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

using game::ui::FPSCoutnter;

struct RateCase {
    const char* name;
    double dt;
    const char* shown;
    engine::Color color;
};

class FPSCoutnterRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(FPSCoutnterRates, ShowTheFirstFrameAtOnceInItsColour) {
    // The world steps by the case's dt, so a single frame measures 1 / dt: 0.1 s must read "10.00
    // FPS".
    testing_support::TestWorld world{GetParam().dt};
    auto* go = world.CreateObject("Fps");
    auto* label = go->AddComponent<engine::Text>();
    go->AddComponent<FPSCoutnter>();
    world.Step();
    EXPECT_EQ(label->text(), GetParam().shown);
    EXPECT_EQ(label->color(), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FPSCoutnterRates,
    ::testing::Values(RateCase{"Sixty", 1.0 / 60.0, "60.00 FPS", FPSCoutnter::GREEN},
                      RateCase{"Thirty", 1.0 / 30.0, "30.00 FPS", FPSCoutnter::GREEN},
                      RateCase{"JustBelowThirty", 1.0 / 29.99, "29.99 FPS", FPSCoutnter::YELLOW},
                      RateCase{"Ten", 0.1, "10.00 FPS", FPSCoutnter::YELLOW},
                      RateCase{"JustBelowTen", 1.0 / 9.99, "9.99 FPS", FPSCoutnter::RED}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(FPSCoutnterTest, AveragesOverEachInterval) {
    testing_support::TestWorld world{0.125};  // exact in binary: 4 frames make 0.5 s
    auto* go = world.CreateObject("Fps");
    auto* label = go->AddComponent<engine::Text>();
    auto* counter = go->AddComponent<FPSCoutnter>();
    world.Step();  // shows 8 at once, then waits 0.5 s
    EXPECT_EQ(label->text(), "8.00 FPS");
    EXPECT_EQ(counter->timeleft, 0.5f);
    EXPECT_EQ(counter->frames, 0);
    // The next refresh writes "8.00 FPS" again, so only an emptied label can show whether and when
    // it was written.
    label->SetText("");
    // Three frames make 0.375 s, short of the 0.5 s interval; the fourth completes it.
    world.Step(3);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(counter->frames, 3);
    world.Step();
    EXPECT_EQ(label->text(), "8.00 FPS");
    EXPECT_EQ(counter->frames, 0);
    EXPECT_EQ(counter->accum, 0.0f);
}

TEST(FPSCoutnterTest, ThresholdsOfTheColours) {
    // Both limits belong to the better colour: 30 is still green and 10 still yellow.
    EXPECT_EQ(FPSCoutnter::ColorFor(30.0f), FPSCoutnter::GREEN);
    EXPECT_EQ(FPSCoutnter::ColorFor(29.99f), FPSCoutnter::YELLOW);
    EXPECT_EQ(FPSCoutnter::ColorFor(10.0f), FPSCoutnter::YELLOW);
    EXPECT_EQ(FPSCoutnter::ColorFor(9.99f), FPSCoutnter::RED);
}

}  // namespace
