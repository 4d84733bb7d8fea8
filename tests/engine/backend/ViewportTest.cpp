/*
 * Checks how a target size becomes a viewport, and how points cross between target pixels and the
 * viewport's own screen pixels. The table feeds one parameterized test that compares whole
 * viewports, so offset and size must both be right. A separate test takes the 2000 x 600 size,
 * whose side bars make the offset non-zero, and maps two opposite corners and an inner point
 * through it.
 */
#include "engine/backend/Viewport.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Viewport;

struct LetterboxCase {
    int w, h;
    Viewport expected;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, FillsEveryShapeFromFourByThreeToTwentyOneByNine) {
    EXPECT_EQ(Viewport::Letterbox(GetParam().w, GetParam().h), GetParam().expected);
}

// The spare pixels are halved in whole numbers: 720 x 1280 keeps a height of 720 * 3 / 4 = 540 and
// starts at (1280 - 540) / 2 = 370. For 1599 x 1200 the height 1199.25 is cut to 1199, and half of
// the one spare pixel is 0.
INSTANTIATE_TEST_SUITE_P(
    Targets, LetterboxTest,
    ::testing::Values(LetterboxCase{1280, 720, {0, 0, 1280, 720}},     // 16:9
                      LetterboxCase{1920, 1080, {0, 0, 1920, 1080}},   // 16:9
                      LetterboxCase{1600, 1200, {0, 0, 1600, 1200}},   // 4:3, the narrowest
                      LetterboxCase{1599, 1200, {0, 0, 1599, 1199}},   // just narrower
                      LetterboxCase{1920, 1200, {0, 0, 1920, 1200}},   // 16:10
                      LetterboxCase{2340, 1080, {0, 0, 2340, 1080}},   // 19.5:9
                      LetterboxCase{2520, 1080, {0, 0, 2520, 1080}},   // 21:9, the widest
                      LetterboxCase{2521, 1080, {0, 0, 2520, 1080}},   // just wider
                      LetterboxCase{1000, 1000, {0, 125, 1000, 750}},  // 4:3, bars above, below
                      LetterboxCase{720, 1280, {0, 370, 720, 540}},    // portrait
                      LetterboxCase{2000, 600, {300, 0, 1400, 600}},   // 21:9, bars left, right
                      LetterboxCase{0, 0, {0, 0, 1, 1}}));             // never empty

TEST(ViewportTest, TargetAndScreenPointsRoundTripThroughTheBars) {
    Viewport v = Viewport::Letterbox(2000, 600);
    // The viewport's top-left corner is the screen's (0, height).
    Vector2 s = v.TargetToScreen({300, 0});
    EXPECT_EQ(s, (Vector2{0, 600}));
    EXPECT_EQ(v.TargetToScreen({300 + 1400, 600}), (Vector2{1400, 0}));
    // An inner point off both axes: x loses the 300-pixel bar and y is flipped, so it becomes (777
    // - 300, 600 - 123) = (477, 477) and has to come back unchanged.
    Vector2 t{777, 123};
    EXPECT_EQ(v.ScreenToTarget(v.TargetToScreen(t)), t);
}

}  // namespace
