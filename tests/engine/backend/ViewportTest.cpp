/*
 * Checks that a target of any shape gets a centred 16:9 view, and that points convert between
 * target pixels and screen units, whose y runs up from the bottom.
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

TEST_P(LetterboxTest, KeepsTheLargestCentredSixteenByNine) {
    EXPECT_EQ(Viewport::Letterbox(GetParam().w, GetParam().h), GetParam().expected);
}

// At 1000 x 1000 the height is 562.5, expected as 563; the 437 rows left over start the view at
// 218.
INSTANTIATE_TEST_SUITE_P(
    Targets, LetterboxTest,
    ::testing::Values(LetterboxCase{1280, 720, {0, 0, 1280, 720}},     // exact
                      LetterboxCase{1920, 1080, {0, 0, 1920, 1080}},   // exact
                      LetterboxCase{1000, 1000, {0, 218, 1000, 563}},  // bars above, below
                      LetterboxCase{2000, 720, {360, 0, 1280, 720}},   // bars left, right
                      LetterboxCase{0, 0, {0, 0, 1, 1}}));             // never empty

TEST(ViewportTest, TargetAndScreenPointsRoundTripThroughTheBars) {
    Viewport v = Viewport::Letterbox(2000, 720);
    // The viewport's top-left corner is the screen's (0, height).
    Vector2 s = v.TargetToScreen({360, 0});
    EXPECT_EQ(s, (Vector2{0, 720}));
    EXPECT_EQ(v.TargetToScreen({360 + 1280, 720}), (Vector2{1280, 0}));
    Vector2 t{777, 123};
    // (777, 123) is (417, 597) on the screen: 777 - 360 and 720 - 123.
    EXPECT_EQ(v.ScreenToTarget(v.TargetToScreen(t)), t);
}

}  // namespace
