// The orthographic camera's conversions between screen pixels and the scene.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/input/Camera.h"
#include "engine/input/Screen.h"

using engine::Camera;
using engine::Vector3;

namespace {

struct CameraCase {
    const char* name;
    // The size is half the height of the view in scene units, so size 5 on a 1080-pixel-high
    // screen gives 540 / 5 = 108 pixels per unit, across as well as up.
    Vector3 cameraAt;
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

    // The z of the screen point is the depth in front of the camera: a point at z 0 seen from z
    // -10 gives 10. The way back needs that depth to restore the scene z, so s is passed on whole.
    Vector3 s = cam->WorldToScreenPoint(cc.scenePoint);
    EXPECT_NEAR(s.x, cc.screenPoint.x, 1e-2f);
    EXPECT_NEAR(s.y, cc.screenPoint.y, 1e-2f);
    EXPECT_NEAR(s.z, cc.screenPoint.z, 1e-4f);
    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, cc.scenePoint.x, 1e-4f);
    EXPECT_NEAR(back.y, cc.scenePoint.y, 1e-4f);
    EXPECT_NEAR(back.z, cc.scenePoint.z, 1e-4f);
}

// Zoomed out, a unit is 540 / 7.5 = 72 pixels: the point is 1.5 right of and 2 below the camera,
// so it lands at 1200 + 108 = 1308 and 540 - 144 = 396. The off-screen point gives 540 - 12 * 108
// = -756, which shows that results are not clamped to the screen.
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

TEST(CameraMain, IsTheEnabledCameraOnTheActiveMainCameraObject) {
    testing_support::TestWorld world;
    world.CreateObject("Side Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    auto* go = world.CreateObject("Main Camera");
    Camera* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again first, so that the last null can only come from the inactive object.
    cam->SetEnabled(true);
    go->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraMain, ScreenToWorldWithDepthZeroGivesTheCameraPlane) {
    testing_support::TestWorld world;
    auto* go = world.CreateObject("Main Camera");
    go->transform()->SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    // Depth 0 adds nothing to the camera's own z, so the answer is -10 wherever the pixel is.
    EXPECT_FLOAT_EQ(cam->ScreenToWorldPoint({960, 540, 0}).z, -10);
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
}

}  // namespace
