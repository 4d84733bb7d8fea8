/*
 * Checks how the border component places its object at an edge or corner of the camera's view, on
 * waking and again when the screen changes size. The tests create the camera first and keep the
 * object inactive while its fields are set, because the component reads them when it wakes.
 * Expected positions are worked out from the half-width and half-height of the view.
 */
#include "game/ui/C_BorderAuto.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::Vector3;

// Anchors count row by row from the upper left, so anchor / 3 is the row and anchor % 3 the
// column: 5 is row 1, column 2, the middle right. The middle row keeps the object's own y and the
// nine known anchors keep its z, while the unknown value 9 sends it to the origin, z included.
struct BorderCase {
    const char* name;
    int anchor;
    Vector3 expected;  // camera at the origin, half-height 5, 1920 x 1080
};

class C_BorderAutoTest : public ::testing::TestWithParam<BorderCase> {
  protected:
    testing_support::TestWorld world;
};

// Half the view's width at 16:9, about 8.89 units.
constexpr float R = 5.0f * 1920.0f / 1080.0f;

TEST_P(C_BorderAutoTest, AnchorsToTheScreenEdge) {
    auto* cam = world.CreateObject("Main Camera");
    cam->AddComponent<engine::Camera>();
    auto* go = world.CreateObject("Badge");
    // If the object were active here, the component would wake as it is added, before my_position
    // is set.
    go->SetActive(false);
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

TEST(C_BorderAutoResize, FollowsTheScreenAndKeepsItsSizeOnIt) {
    testing_support::TestWorld world;
    auto& screen = world.Service<engine::Screen>();
    screen.SetSize(1920, 1080);
    auto* cam = world.CreateObject("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    // At 4:3 a view 10 units high would be only 13.33 wide, less than the 16 of the play area, so
    // it grows to 16 x 12.
    cam->AddComponent<engine::Camera>()->SetPlayArea({16, 10}, 5);
    auto* holder = world.CreateObject("BackButtonHolder");
    holder->SetActive(false);
    holder->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* button = world.CreateObject("but_Back", holder->transform());
    button->transform()->SetLocalPosition({1, -1, 0});
    holder->AddComponent<game::ui::C_BorderAuto>()->my_position = 0;  // upper left
    holder->SetActive(true);
    world.Step(1);

    struct Shape {
        int w, h;
        Vector3 corner;
    };
    // 4:3 shows 16 x 12 units (the play area's width), 21:9 23.3 x 10; back to 16:9.
    for (Shape s : {Shape{1600, 1200, {-8, 6, 0}}, Shape{2520, 1080, {-5 * 21.0f / 9, 5, 0}},
                    Shape{1920, 1080, {-R, 5, 0}}}) {
        // The same holder goes through all three sizes and ends at the first one, so a scale that
        // built up from one resize to the next would fail the last check.
        screen.SetSize(s.w, s.h);
        world.Step(1);
        Vector3 p = holder->transform()->position();
        EXPECT_NEAR(p.x, s.corner.x, 1e-4f) << s.w << "x" << s.h;
        EXPECT_NEAR(p.y, s.corner.y, 1e-4f) << s.w << "x" << s.h;
        // On screen it is as large, and as far from the corner, as a canvas's button: the
        // canvas's pixels per reference pixel times what the 16:9 screen shows.
        const float canvas = engine::Canvas::ScaleFactorFor({float(s.w), float(s.h)}, 0.5f);
        // The 4:3 test multiplies across to stay in whole numbers: 1600 * 3 equals 1200 * 4. There
        // the view is 12 units high instead of 10, hence 1.2.
        const float fit = s.w * 3 == s.h * 4 ? 1.2f : 1.0f;
        EXPECT_NEAR(holder->transform()->localScale().x,
                    0.5f * fit * canvas / (float(s.h) / 1080.0f), 1e-5f);
        Vector3 at = world.Find("Main Camera")
                         ->GetComponent<engine::Camera>()
                         ->WorldToScreenPoint(button->transform()->position());
        // The button is 1 local unit from the corner, so half a unit at the holder's scale of 0.5,
        // and 1080 pixels over 10 units make that 54. At 1600 x 1200 the scale is 0.54 times the
        // canvas factor and a unit is 100 pixels, which gives 54 again.
        EXPECT_NEAR(at.x / canvas, 54, 1e-2f) << s.w << "x" << s.h;
        // Screen y counts up from the bottom, so the height minus y is the distance from the top
        // edge.
        EXPECT_NEAR((float(s.h) - at.y) / canvas, 54, 1e-2f) << s.w << "x" << s.h;
    }
}

TEST(C_BorderAutoResize, AnOffsetKeepsItInsideTheEdgeAndGrowsWithTheView) {
    testing_support::TestWorld world;
    world.Service<engine::Screen>().SetSize(1600, 1200);  // the view is 16 x 12 units
    auto* cam = world.CreateObject("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetPlayArea({16, 10}, 5);
    struct Case {
        int anchor;
        Vector3 expected;
    };
    // The view is 12 units high against the usual 10, so an offset of 1 becomes 1.2. It is added
    // with its own sign and not turned inward: anchor 2 needs -1 to move left from the right edge,
    // and -1 on the bottom row gives -7.2.
    for (Case c : {Case{2, {8 - 1.2f, 6 - 1.2f, 2}}, Case{3, {-8 + 1.2f, 1.5f, 2}},
                   Case{7, {1.2f, -6 - 1.2f, 2}}}) {
        auto* go = world.CreateObject("Badge");
        go->SetActive(false);
        go->transform()->SetPosition({0.5f, 1.5f, 2});
        auto* border = go->AddComponent<game::ui::C_BorderAuto>();
        border->my_position = c.anchor;
        border->offset = {c.anchor == 2 ? -1.0f : 1.0f, -1};  // the middle row keeps its y
        border->match = 1;                                    // grows with the view only
        go->SetActive(true);
        Vector3 p = go->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.anchor;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.anchor;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.anchor;
    }
}

}  // namespace
