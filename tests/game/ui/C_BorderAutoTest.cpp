/*
 * Places an object at each of the nine anchors, and at one unknown value, and compares its
 * position with the edges of the camera's view. The component does its work on waking, so the
 * anchor must be set while the object is inactive.
 */
#include "game/ui/C_BorderAuto.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"

namespace {

using engine::Vector3;

struct BorderCase {
    const char* name;
    int anchor;
    Vector3 expected;  // camera at the origin, half-height 5, 1920 x 1080
};

class C_BorderAutoTest : public ::testing::TestWithParam<BorderCase> {
  protected:
    testing_support::TestWorld world;
};

// Half the view's width: half-height 5 times the aspect 1920 / 1080, about 8.89.
constexpr float R = 5.0f * 1920.0f / 1080.0f;

TEST_P(C_BorderAutoTest, AnchorsToTheScreenEdge) {
    auto* cam = world.CreateObject("Main Camera");
    cam->AddComponent<engine::Camera>();
    auto* go = world.CreateObject("Badge");
    go->SetActive(false);
    // No coordinate is zero, so a kept value can be told from a reset one: the middle anchors keep
    // y at 1.5, the nine known anchors keep z at 2, and the unknown anchor moves all three to 0.
    go->transform()->SetPosition({0.5f, 1.5f, 2});
    go->AddComponent<game::ui::C_BorderAuto>()->my_position = GetParam().anchor;
    go->SetActive(true);  // wakes
    Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4f);
    EXPECT_NEAR(p.z, GetParam().expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, C_BorderAutoTest,
                         ::testing::Values(BorderCase{"UpperLeft", 0, {-R, 5, 2}},
                                           BorderCase{"UpperCenter", 1, {0, 5, 2}},
                                           BorderCase{"UpperRight", 2, {R, 5, 2}},
                                           BorderCase{"MiddleLeft", 3, {-R, 1.5f, 2}},
                                           BorderCase{"MiddleCenter", 4, {0, 1.5f, 2}},
                                           BorderCase{"MiddleRight", 5, {R, 1.5f, 2}},
                                           BorderCase{"LowerLeft", 6, {-R, -5, 2}},
                                           BorderCase{"LowerCenter", 7, {0, -5, 2}},
                                           BorderCase{"LowerRight", 8, {R, -5, 2}},
                                           BorderCase{"Unknown", 9, {0, 0, 0}}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
