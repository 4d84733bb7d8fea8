/*
 * Tests a camera that follows an object or is dragged by the finger, by stepping a small scene at
 * 60 frames a second and comparing positions in scene units. A minimal page, created through the
 * test's own UI manager, owns the follow and is driven each frame by a component that ticks the
 * game singleton. Follow and drag meet under the finger: a press suspends following and a release
 * resumes it. Drag limits are checked in a room with fixed view edges and in one whose edges are
 * anchored to the screen. The motion curve is tested alone, without a scene.
 */
#include <memory>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/BaseUIManager.h"
#include "game/core/Game.h"
#include "game/core/IUIElement.h"
#include "game/core/IUIManager.h"
#include "game/treatment/CameraDrag.h"
#include "game/treatment/CameraFollow.h"
#include "game/treatment/CameraMotionHelper.h"
#include "game/treatment/ICameraFollowFunctionality.h"

namespace {

using game::treatment::CameraDrag;
using game::treatment::CameraFollow;

// A room from x -9 to 15 behind a camera whose view's edges are 8.89 either side of it.
constexpr const char* kRoom = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10],
    "components": [ { "type": "Camera" }, { "type": "CameraDrag" } ],
    "children": [ { "name": "LeftCamPoint", "position": [-8.89, 0, 10] },
                  { "name": "RightCamPoint", "position": [8.89, 0, 10] } ] },
  { "name": "Game", "children": [ { "name": "BackgroundHolder", "children": [
    { "name": "Room", "children": [
      { "name": "LeftBlockPoint", "position": [-9, 0, 0] },
      { "name": "RightBlockPoint", "position": [15, 0, 0] },
      { "name": "Walker", "position": [-3, -2.9, 0] } ] } ] } ] } ] })";

// The page side of the drag: forwards to the camera follow it owns.
class FollowPage : public game::core::IUIElement,
                   public game::treatment::ICameraFollowFunctionality {
  public:
    void Init() override {}
    void Update() override {
        // The follow stays null until the fixture has loaded the scene and found the camera, so a
        // frame run before that passes through here without effect.
        if (follow) follow->UpdateFollow();
    }
    void Show() override {}
    void Hide() override {}
    void SwitchFollowPossibility() override { follow->FollowSwitcher(); }
    bool IsFollowing() override { return follow->GetMovableStatus(); }
    bool IsScrollingNow() override { return follow->IsScrollingNow(); }
    // The page is constructed inside the UI manager, out of the fixture's reach, so its
    // constructor leaves its address here. The fixture reads it right after installing the
    // manager, before another page can overwrite it.
    static inline FollowPage* last = nullptr;
    FollowPage() { last = this; }
    std::unique_ptr<CameraFollow> follow;
};

class FollowUIManager : public game::core::BaseUIManager {
  protected:
    void AddPages() override { AddPage<FollowPage>(); }
};

// Drives the registry once per frame, as the host does.
class RegistryTick : public engine::Component {
  public:
    void Update() override { game::core::Game::Instance().Update(); }
};

// The waiting room as it is authored: the view's edges anchored to the screen's, a play area
// that a 4:3 screen shows 16 units wide, and the room from x -11.75 to 17.75.
constexpr const char* kAnchoredRoom = R"({ "objects": [
  { "name": "Main Camera", "position": [0.1, 0, -10],
    "components": [ { "type": "Camera", "playArea": [16, 10] }, { "type": "CameraDrag" } ],
    "children": [
      { "name": "LeftCamPoint", "position": [-8.89, 0, 10],
        "components": [ { "type": "C_BorderAuto", "my_position": "MiddleLeft" } ] },
      { "name": "RightCamPoint", "position": [8.89, 0, 10],
        "components": [ { "type": "C_BorderAuto", "my_position": "MiddleRight" } ] } ] },
  { "name": "Game", "children": [ { "name": "BackgroundHolder", "children": [
    { "name": "Room", "children": [
      { "name": "LeftBlockPoint", "position": [-11.75, 0, 0] },
      { "name": "RightBlockPoint", "position": [17.75, 0, 0] },
      { "name": "Walker", "position": [-3, -2.9, 0] } ] } ] } ] } ] })";

class CameraTest : public ::testing::Test {
  protected:
    explicit CameraTest(const char* room = kRoom) {
        engine::PlayerPrefs::Install(&prefs);
        game::core::Game::Instance().ChangeManager<game::core::IUIManager>(
            std::make_unique<FollowUIManager>());
        page = FollowPage::last;
        EXPECT_TRUE(world.LoadSceneFromJson("ROOM", room));
        world.CreateObject("Tick")->AddComponent<RegistryTick>();
        cam = world.Find("Main Camera");
        drag = cam->GetComponent<CameraDrag>();
        // The follow works on the camera's transform, so it can be made only once the scene is
        // loaded and the camera found.
        page->follow = std::make_unique<CameraFollow>(cam->transform(), 6.0f, nullptr);
        world.Step();
    }
    ~CameraTest() override {
        // This body runs before the members are destroyed, so the game singleton, and the page the
        // tests reach through it, is reset while the world and the prefs store still exist.
        game::core::Game::ResetInstance();
        engine::PlayerPrefs::Install(nullptr);
    }
    float CamX() const { return cam->transform()->position().x; }
    float X(const char* path) const { return world.Find(path)->transform()->position().x; }
    // The pointer at screen pixels (x, middle height).
    void Pointer(engine::PointerAction a) {
        // Each action gets a frame of its own, so a press, a move and a release are handled one
        // after another instead of within one frame.
        world.Service<engine::PointerInput>().script().Push(a);
        world.Step();
    }
    // Converts with the camera where it stands at the time of the call: once the camera has moved,
    // the same scene x gives a different pixel.
    engine::Vector2 ScreenOf(float sceneX) const {
        auto* c = cam->GetComponent<engine::Camera>();
        engine::Vector3 p = c->WorldToScreenPoint({sceneX, 0, 0});
        return {p.x, p.y};
    }

    engine::PrefsStore prefs;
    testing_support::TestWorld world{1.0 / 60.0};
    FollowPage* page = nullptr;
    engine::GameObject* cam = nullptr;
    CameraDrag* drag = nullptr;
};

TEST_F(CameraTest, TheCameraFollowsOnlyAnObjectRightOfOneAndPausesUnderTheFinger) {
    engine::GameObject* walker = world.Find("Game/BackgroundHolder/Room/Walker");
    page->follow->Follow(walker->transform());
    world.Step(30);
    EXPECT_FLOAT_EQ(CamX(), 0.0f) << "at x -3 the walker is not followed";

    walker->transform()->SetPosition({5, -2.9f, 0});
    world.Step();
    // From 0 towards 5 the first step covers 5/60 of the distance, which is about 0.417.
    EXPECT_NEAR(CamX(), 5.0f * (5.0f / 60.0f), 1e-4f) << "one step closes 5 x frame time";

    Pointer(engine::PointerAction::Press(ScreenOf(0)));
    EXPECT_FALSE(page->IsFollowing());
    const float held = CamX();
    world.Step(30);
    EXPECT_FLOAT_EQ(CamX(), held) << "no following while the finger is down";
    Pointer(engine::PointerAction::Release(ScreenOf(0)));
    EXPECT_TRUE(page->IsFollowing());
    // Each frame leaves 11/12 of the remaining distance, so after 120 frames less than a
    // thousandth of a unit is left, well within the tolerance.
    world.Step(120);
    EXPECT_NEAR(CamX(), 5.0f, 0.01f);

    // The view's right edge at 15.2 or beyond stops the follow.
    walker->transform()->SetPosition({14, -2.9f, 0});
    world.Step(600);
    // The limit is passed by part of a step. From about 5 the camera goes to 5.75 and then to
    // about 6.44, which puts the right edge (8.89 further) at about 15.33, and there it stops far
    // short of the walker at 14.
    EXPECT_GE(X("Main Camera/RightCamPoint"), CameraFollow::MAX_VIEW_RIGHT_X);
    EXPECT_LT(X("Main Camera/RightCamPoint"), CameraFollow::MAX_VIEW_RIGHT_X + 0.5f);
}

struct EdgeCase {
    const char* name;
    float pointerTo;  // scene x the finger is dragged to from the view's centre
    bool rightEdge;
};

class CameraDragEdgeTest : public CameraTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CameraDragEdgeTest, DraggingPastAnEdgeLeavesTheViewATenthInsideTheRoom) {
    drag->IsDragable = true;
    Pointer(engine::PointerAction::Press(ScreenOf(0)));
    Pointer(engine::PointerAction::Move(ScreenOf(GetParam().pointerTo)));
    world.Step(600);
    // The finger is still down after ten seconds without moving, and that must still count as
    // dragging.
    ASSERT_TRUE(drag->CheckIsDragging());
    if (GetParam().rightEdge)
        EXPECT_NEAR(X("Main Camera/RightCamPoint"), 15.0f - 0.1f, 1e-3f);
    else
        EXPECT_NEAR(X("Main Camera/LeftCamPoint"), -9.0f + 0.1f, 1e-3f);
    const float there = CamX();
    Pointer(engine::PointerAction::Release(ScreenOf(GetParam().pointerTo)));
    world.Step(30);
    EXPECT_FALSE(drag->CheckIsDragging());
    EXPECT_FLOAT_EQ(CamX(), there) << "letting go leaves the camera where it is";
}

// The camera moves against the finger, hence the negative x for the right edge. A drag to -8 aims
// the camera at 8, but the room stops it at 14.9 - 8.89 = 6.01. A drag to 8 aims at -8 and stops
// at -8.9 + 8.89 = -0.01, so there the camera hardly moves.
INSTANTIATE_TEST_SUITE_P(Edges, CameraDragEdgeTest,
                         ::testing::Values(EdgeCase{"PastTheRight", -8.0f, true},
                                           EdgeCase{"PastTheLeft", 8.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
    const char* name;
    int w, h;
    float halfView;  // half the view's width in units
};

class CameraDragShapeTest : public CameraTest, public ::testing::WithParamInterface<ShapeCase> {
  protected:
    CameraDragShapeTest() : CameraTest(kAnchoredRoom) {}
    // Both ends are scene positions, turned into pixels just before each action. The 600 frames
    // between move and release let the camera come to rest while the finger is still down.
    void Drag(float fromX, float toX) {
        Pointer(engine::PointerAction::Press(ScreenOf(fromX)));
        Pointer(engine::PointerAction::Move(ScreenOf(toX)));
        world.Step(600);
        Pointer(engine::PointerAction::Release(ScreenOf(toX)));
    }
};

TEST_P(CameraDragShapeTest, TheViewsRealEdgesStayATenthInsideTheRoomAtEveryShape) {
    // The screen takes its shape after the room has loaded, as a resized window does.
    world.Service<engine::Screen>().SetSize(GetParam().w, GetParam().h);
    // The anchored edge points need a frame after the resize to take their new places before they
    // are measured.
    world.Step();
    // The camera is authored at x 0.1. At the widest shape its left edge is then at 0.1 - 11.67 =
    // -11.57, just inside the room's -11.75.
    const float half = GetParam().halfView;
    EXPECT_NEAR(X("Main Camera/RightCamPoint") - CamX(), half, 1e-3f);
    EXPECT_NEAR(CamX() - X("Main Camera/LeftCamPoint"), half, 1e-3f);
    // Where the intro glide leaves the camera, the view is inside the room at every shape.
    EXPECT_GE(X("Main Camera/LeftCamPoint"), -11.75f);
    EXPECT_LE(X("Main Camera/RightCamPoint"), 17.75f);

    drag->IsDragable = true;
    // Swipes across most of the screen, leftwards (to look right), then back past the left.
    for (int i = 0; i < 3; ++i) Drag(CamX() + half * 0.9f, CamX() - half * 0.9f);
    // At 4:3 the camera rests at 17.65 - 8 = 9.65, and at 21:9 at 17.65 - 11.67 = 5.98: the wider
    // the view, the sooner its edge meets the limit.
    EXPECT_NEAR(X("Main Camera/RightCamPoint"), 17.75f - 0.1f, 1e-3f);
    for (int i = 0; i < 3; ++i) Drag(CamX() - half * 0.9f, CamX() + half * 0.9f);
    EXPECT_NEAR(X("Main Camera/LeftCamPoint"), -11.75f + 0.1f, 1e-3f);
}

// The play area is 16 by 10. Up to 16:10 its width decides, giving a half view of 8. On wider
// screens its height of 10 decides, so the half view is 5 times the aspect ratio, for example 5 *
// 16/9 = 8.89.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraDragShapeTest,
                         ::testing::Values(ShapeCase{"FourByThree", 1600, 1200, 8},
                                           ShapeCase{"SixteenByTen", 1920, 1200, 8},
                                           ShapeCase{"SixteenByNine", 1920, 1080, 5 * 16.0f / 9},
                                           ShapeCase{"Phone", 2340, 1080, 5 * 2340.0f / 1080},
                                           ShapeCase{"TwentyOneByNine", 2520, 1080, 5 * 21.0f / 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ANonDraggableCameraAimsButDoesNotMove) {
    Pointer(engine::PointerAction::Press(ScreenOf(0)));
    Pointer(engine::PointerAction::Move(ScreenOf(-3)));
    world.Step(60);
    EXPECT_FLOAT_EQ(CamX(), 0.0f);
    // The aim is the camera's x plus the finger's travel reversed: 0 - (-3) = 3. It is worked out
    // even though IsDragable was not set and the camera stays put.
    EXPECT_NEAR(drag->endPosition().x, 3.0f, 1e-3f);
}

TEST(CameraMotionHelperTest, TheCurvePassesThroughItsKeysHoldsItsEndsAndIsOneWithoutKeys) {
    game::treatment::CameraMotionHelper helper;
    EXPECT_FLOAT_EQ(helper.Evaluate(0.3f), 1.0f);
    // The keys are given out of order on purpose: the expectations below hold only if the helper
    // orders them by time itself.
    helper.SetKeys({{1, 0.6f}, {0, 0.4f}, {0.5f, 1.0f}});
    EXPECT_FLOAT_EQ(helper.Evaluate(-1), 0.4f);
    EXPECT_FLOAT_EQ(helper.Evaluate(0), 0.4f);
    EXPECT_FLOAT_EQ(helper.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(helper.Evaluate(2), 0.6f);
    // Between the keys at 0 and 0.5 just the rise is checked, so the exact shape of the
    // interpolation is left open.
    float a = helper.Evaluate(0.2f), b = helper.Evaluate(0.3f);
    EXPECT_GT(a, 0.4f);
    EXPECT_GT(b, a) << "rises smoothly towards the middle key";
}

}  // namespace
