// The orthographic camera's conversions between screen pixels and the scene.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/input/Camera.h"
#include "engine/input/Screen.h"

using engine::Camera;
using engine::Vector3;

namespace {

// Pixels count from the bottom left, so the view's bottom-left corner is {0, 0} and its top-right
// one {1920, 1080}. The screen point's z is the distance from the camera's plane, as in 0 - (-10)
// = 10.
struct CameraCase {
    const char* name;
    Vector3 cameraAt;
    // Half the visible height in scene units. The width follows from the screen's shape: 5 on 1920
    // x 1080 shows 5 * 16 / 9 = 8.89 units to each side.
    float size;
    int w, h;
    Vector3 scenePoint;
    Vector3 screenPoint;  // where scenePoint lands
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraTest, SceneToScreenAndBack) {
    const CameraCase& cc = GetParam();
    testing_support::TestWorld world;
    world.Service<engine::Screen>().SetSize(cc.w, cc.h);
    auto* go = world.CreateObject("Main Camera");
    go->transform()->SetPosition(cc.cameraAt);
    Camera* cam = go->AddComponent<Camera>();
    cam->SetOrthographicSize(cc.size);
    ASSERT_EQ(Camera::main(), cam);

    Vector3 s = cam->WorldToScreenPoint(cc.scenePoint);
    EXPECT_NEAR(s.x, cc.screenPoint.x, 1e-2f);
    EXPECT_NEAR(s.y, cc.screenPoint.y, 1e-2f);
    EXPECT_NEAR(s.z, cc.screenPoint.z, 1e-4f);
    // The depth in s.z restores the scene's z: the moved camera at -10 with a depth of 6 must give
    // -4 again.
    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, cc.scenePoint.x, 1e-4f);
    EXPECT_NEAR(back.y, cc.scenePoint.y, 1e-4f);
    EXPECT_NEAR(back.z, cc.scenePoint.z, 1e-4f);
}

// Pixels per unit are the screen height over twice the size. The phone view has 1080 / 15 = 72, so
// a point 1.5 right of the camera and 2 below it lands at 1200 + 108 and 540 - 144. The table lies
// 12 units down at 108 pixels each, 540 - 1296 = -756: points outside the view are not clamped to
// the screen.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraTest,
    ::testing::Values(
        CameraCase{"CentreOfTheView", {0, 0, -10}, 5, 1920, 1080, {0, 0, 0}, {960, 540, 10}},
        CameraCase{
            "TopRightCorner", {0, 0, -10}, 5, 1920, 1080, {5 * 16.0f / 9, 5, 0}, {1920, 1080, 10}},
        CameraCase{"BottomLeftOfAMovedCamera",
                   {3, -2, -10},
                   5,
                   1920,
                   1080,
                   {3 - 5 * 16.0f / 9, -7, -4},
                   {0, 0, 6}},
        CameraCase{"ZoomedOutOnAPhone",
                   {1, 1, -10},
                   7.5f,
                   2400,
                   1080,
                   {2.5f, -1, 0},
                   {1200 + 1.5f / (7.5f * 2400 / 1080.0f) * 1200, 540 - 2 / 7.5f * 540, 10}},
        CameraCase{"OffScreenTable", {0, 0, -10}, 5, 1920, 1080, {0, -12, 0}, {960, -756, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// Name, enabled flag and active flag must all hold, and main() answers for the moment it is asked:
// each switch below shows in the next call.
TEST(CameraMain, IsTheEnabledCameraOnTheActiveMainCameraObject) {
    testing_support::TestWorld world;
    world.CreateObject("Side Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    auto* go = world.CreateObject("Main Camera");
    Camera* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again first, so that the null below comes from the inactive object alone.
    cam->SetEnabled(true);
    go->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraMain, ScreenToWorldWithDepthZeroGivesTheCameraPlane) {
    testing_support::TestWorld world;
    auto* go = world.CreateObject("Main Camera");
    go->transform()->SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    // A depth of 0 adds nothing to the camera's z of -10. No screen size is set here, so the test
    // world's own 1920 x 1080 is in use.
    EXPECT_FLOAT_EQ(cam->ScreenToWorldPoint({960, 540, 0}).z, -10);
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
}

// A play area of 16 x 10 units, authored at half-height 5: the view holds it whole at every
// shape, growing only where the screen is too narrow for its width.
struct FitCase {
    const char* name;
    int w, h;
    // The larger of 1 and 8 / (5 * aspect). At 4:3 the authored view reaches only 6.67 units to
    // each side, so it grows by 8 / 6.67 = 1.2, while 16:10 gives exactly 1.
    float fit;        // view height over the authored one
    float halfWidth;  // half the visible width in units
};

class CameraFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFitTest, ShowsThePlayAreaWholeAndTheEdgesAreTheScreens) {
    const FitCase& fc = GetParam();
    testing_support::TestWorld world;
    world.Service<engine::Screen>().SetSize(fc.w, fc.h);
    auto* go = world.CreateObject("Main Camera");
    go->transform()->SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    cam->SetPlayArea({16, 10}, 5);
    EXPECT_NEAR(cam->fitScale(), fc.fit, 1e-4f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5);  // the game's own size is untouched
    EXPECT_NEAR(cam->viewSize(), 5 * fc.fit, 1e-4f);
    // The screen's corners are the view's corners, and the play area lies inside them.
    Vector3 topRight = cam->ScreenToWorldPoint({float(fc.w), float(fc.h), 0});
    EXPECT_NEAR(topRight.x, fc.halfWidth, 1e-3f);
    EXPECT_NEAR(topRight.y, 5 * fc.fit, 1e-3f);
    EXPECT_GE(topRight.x, 8 - 1e-3f);
    EXPECT_GE(topRight.y, 5 - 1e-3f);
    // At 1600 x 1200 the fitted view has 100 pixels to the unit, so this corner lands at {1600,
    // 1100}: on the side edge and 100 pixels below the top.
    Vector3 corner = cam->WorldToScreenPoint({8, 5, 0});
    EXPECT_LE(corner.x, float(fc.w) + 0.01f);
    EXPECT_LE(corner.y, float(fc.h) + 0.01f);
    // A zoom by the game scales the fitted view alike.
    cam->SetOrthographicSize(2.5f);
    EXPECT_NEAR(cam->viewSize(), 2.5f * fc.fit, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CameraFitTest,
    ::testing::Values(FitCase{"FourByThree", 1600, 1200, 1.2f, 8},
                      FitCase{"SixteenByTen", 1920, 1200, 1, 8},
                      FitCase{"SixteenByNine", 1920, 1080, 1, 5 * 16.0f / 9},
                      FitCase{"NineteenAndAHalfByNine", 2340, 1080, 1, 5 * 2340.0f / 1080},
                      FitCase{"TwentyOneByNine", 2520, 1080, 1, 5 * 21.0f / 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraFit, TheSceneFileGivesThePlayAreaAndRefusesAnEmptyOne) {
    testing_support::TestWorld world;
    world.Service<engine::Screen>().SetSize(1600, 1200);
    ASSERT_TRUE(world.LoadSceneFromJson("Fit", R"({ "objects": [ { "name": "Main Camera",
        "components": [ { "type": "Camera", "orthographicSize": 5, "playArea": [16, 10] } ] } ] })"));
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // 5 * 1.2 = 6 as in the 4:3 case, with the play area read from the component's JSON.
    EXPECT_NEAR(cam->viewSize(), 6, 1e-4f);

    engine::ScopedLogCapture log;
    // A play area without width fails the whole load, and the log names the field.
    EXPECT_FALSE(world.LoadSceneFromJson("Bad", R"({ "objects": [ { "name": "Main Camera",
        "components": [ { "type": "Camera", "playArea": [0, 10] } ] } ] })"));
    EXPECT_TRUE(log.Contains("playArea"));
}

}  // namespace
