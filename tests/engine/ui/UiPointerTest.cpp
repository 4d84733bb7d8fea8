/*
 * Follows a pointer through the UI: which graphic it hits, which object then receives it, and
 * whether a button turns it into a click. Hit testing starts at the front-most graphic that
 * catches the pointer and climbs to the nearest parent with a handler. Most tests ask the canvas
 * system or call the button directly, which separates the two decisions; one test sends taps
 * through the whole input path with a scene collider behind the menu. The fixture loads the menu
 * afresh for each test and counts clicks on its OK button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A menu: a full-screen background tint (faint, so the scene shows through), a popup with an
// OK button (an image child under the button), and a scene object below the UI.
const char* kMenu = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Background", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "type": "Image", "color": [1, 1, 1, 0.3], "raycastTarget": false } ] },
    { "name": "Popup", "rect": { "size": [800, 400] },
      "components": [ { "type": "CanvasGroup" }, { "type": "Image" } ], "children": [
      { "name": "Ok", "rect": { "size": [200, 100] }, "components": [ { "type": "Button" } ],
        "children": [ { "name": "Icon", "rect": { "size": [100, 50] },
                        "components": [ { "type": "Image" } ] } ] } ] } ] },
  { "name": "Tooth" } ] })";

class UiPointerTest : public ::testing::Test {
  protected:
    // The pointers taken here belong to the loaded scene and its world, so a test that loads
    // another scene has to fetch them again.
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneFromJson("Menu", kMenu));
        ui = &world.Service<CanvasSystem>();
        ok = world.Find("Canvas/Popup/Ok")->GetComponent<Button>();
        ok->onClick.Add(Handler<>::Fn(this, nullptr, [this] { ++clicks; }));
    }
    TestWorld world;
    CanvasSystem* ui = nullptr;
    Button* ok = nullptr;
    int clicks = 0;
    // The middle of a 1920 x 1080 screen, where the popup, the button and the icon are all
    // centred.
    const Vector2 center{960, 540};
};

// The button has no picture of its own, so it can be found only through its icon. At x = 610 the
// point lies within the popup (560..1360) but left of the button (860..1060); no parent has a
// handler there, and the popup itself is returned, which keeps the press from falling through to
// the scene.
TEST_F(UiPointerTest, FrontMostElementWithAHandlerTakesThePointer) {
    EXPECT_EQ(ui->priority(), 100);
    // The icon is hit first; its button parent has the handler.
    EXPECT_EQ(ui->RaycastGraphic(center)->gameObject()->name(), "Icon");
    EXPECT_EQ(ui->HitTest(center), ok->gameObject());
    // Inside the popup but off the button: the popup blocks, without a handler.
    EXPECT_EQ(ui->HitTest({960 - 350, 540}), world.Find("Canvas/Popup"));
    // The background does not catch the pointer.
    EXPECT_EQ(ui->HitTest({10, 10}), nullptr);
}

// The group sits on the popup, yet its setting reaches the button and icon below it. Switching the
// popup off takes its children out of the hit test in the same way.
TEST_F(UiPointerTest, GroupsThatLetThePointerThroughAndInactiveObjectsAreNotHit) {
    auto* group = world.Find("Canvas/Popup")->GetComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(ui->HitTest(center), nullptr);
    group->SetBlocksRaycasts(true);
    group->SetEnabled(false);  // a disabled group has no effect
    EXPECT_EQ(ui->HitTest(center), ok->gameObject());
    world.Find("Canvas/Popup")->SetActive(false);
    EXPECT_EQ(ui->HitTest(center), nullptr);
}

// Calls the handler directly, so the button's own checks are tested without the hit test in front.
// Its own flag, the group's flag and the enabled state must all allow the click. A group at alpha
// 0.2 still clicks, at 0 it does not.
TEST_F(UiPointerTest, ButtonClicksOnlyWhenInteractable) {
    struct Case {
        bool interactable, groupInteractable, enabled;
        float groupAlpha;
        int clicks;
    };
    const Case cases[] = {{true, true, true, 1, 1},    {false, true, true, 1, 0},
                          {true, false, true, 1, 0},   {true, true, false, 1, 0},
                          {true, true, true, 0.2f, 1}, {true, true, true, 0, 0}};
    auto* group = world.Find("Canvas/Popup")->GetComponent<CanvasGroup>();
    for (const Case& c : cases) {
        clicks = 0;
        // The button and group are shared by all cases, so each case sets all four values, even
        // those it leaves at the usual ones.
        ok->SetInteractable(c.interactable);
        group->SetInteractable(c.groupInteractable);
        group->SetAlpha(c.groupAlpha);
        ok->SetEnabled(c.enabled);
        ok->OnPointerClick(PointerEventData{});
        EXPECT_EQ(clicks, c.clicks)
            << c.interactable << c.groupInteractable << c.enabled << " alpha " << c.groupAlpha;
    }
}

// The button refuses clicks but stays the hit object, so a press on it does not reach whatever
// lies behind.
TEST_F(UiPointerTest, NonInteractableButtonStillBlocksThePointer) {
    ok->SetInteractable(false);
    EXPECT_EQ(ui->HitTest(center), ok->gameObject());
}

TEST_F(UiPointerTest, FailingClickHandlerIsLogged) {
    ScopedLogCapture log;
    ok->onClick.Add(Handler<>::Fn(this, &clicks, [] { throw std::runtime_error("no page"); }));
    // The exception has to stop inside this call; if it came out, the test would fail here. The
    // log names the event as well as the message.
    ok->OnPointerClick(PointerEventData{});
    EXPECT_TRUE(log.Contains("no page"));
    EXPECT_TRUE(log.Contains("onClick"));
}

// A button over a collider takes the click and the collider gets nothing; off the UI the
// collider gets the press.
class MouseRecorder : public Component {
  public:
    void OnMouseDown() override { ++downs; }
    void OnMouseUpAsButton() override { ++clicks; }
    int downs = 0, clicks = 0;
};

TEST_F(UiPointerTest, ButtonOverAColliderTakesTheClick) {
    // A big collider behind the whole menu.
    ASSERT_TRUE(world.LoadSceneFromJson(
        "Menu",
        std::string(kMenu).replace(
            std::string(kMenu).find("{ \"name\": \"Tooth\" }"), 19,
            R"({ "name": "Tooth", "collider": { "shape": "box", "size": [40, 20], "trigger": true } },
           { "name": "Main Camera", "position": [0, 0, -10],
             "components": [ { "type": "Camera" } ] })")));
    // The new scene has its own button without a listener, so the pointers and the click handler
    // are set up again.
    ui = &world.Service<CanvasSystem>();
    ok = world.Find("Canvas/Popup/Ok")->GetComponent<Button>();
    ok->onClick.Add(Handler<>::Fn(this, nullptr, [this] { ++clicks; }));
    auto* rec = world.Find("Tooth")->AddComponent<MouseRecorder>();
    auto& pointer = world.Service<PointerInput>();
    pointer.script().Tap(center);
    world.Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rec->downs + rec->clicks, 0);
    // A corner outside the popup. Only the background is there, and it is neither a raycast target
    // nor opaque enough to cover the collider.
    pointer.script().Tap({10, 10});
    world.Step(2);
    EXPECT_EQ(rec->downs, 1);
    EXPECT_EQ(rec->clicks, 1);
    EXPECT_EQ(clicks, 1);
}

// The list holds graphics, so the button, which has no Image, is missing while its icon is there.
// Parents come before their children, as they are drawn first. The icon's alpha is its own 1 times
// the group's 0.5.
TEST_F(UiPointerTest, DrawListIsBackToFrontWithGroupAlpha) {
    world.Find("Canvas/Popup")->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    std::vector<std::string> names;
    for (const auto& item : ui->DrawList()) names.push_back(item.graphic->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Background", "Popup", "Icon"}));
    EXPECT_FLOAT_EQ(ui->DrawList()[2].alpha, 0.5f);
}

}  // namespace
