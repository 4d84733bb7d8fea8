// Only what can be seen takes a press: a UI button and a scene collider (a sprite with both
// pointer styles), each hidden or covered in turn by the UI in front of them.

#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The button sits in the middle of the screen; the back button, a sprite, on the left. In
// front of both: a fade that lets the pointer through and an opaque panel, switched off.
// "Under" is a full-screen fade drawn before the button (an end panel over a fade).
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Back", "position": [-6, 0, 0], "sprite": { "image": "shared/back_button" },
    "collider": { "shape": "box", "size": [2, 2], "trigger": true } },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Under", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "type": "Image", "color": [0, 0, 0, 0], "raycastTarget": false } ] },
    { "name": "Group", "rect": { "size": [400, 200] },
      "components": [ { "type": "CanvasGroup" } ], "children": [
      { "name": "Button", "rect": { "size": [400, 200] },
        "components": [ { "type": "Image" }, { "type": "Button" } ] } ] },
    { "name": "Fade", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "type": "Image", "color": [0, 0, 0, 0], "raycastTarget": false } ] },
    { "name": "Panel", "active": false,
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
      "components": [ { "type": "Image" } ] } ] } ] })";

// The back button's two ways of hearing a tap.
class Taps : public Component, public IPointerClickHandler {
  public:
    // Reaches the component through the click handler interface, while the two mouse methods below
    // are overrides from Component. One tap should raise all three counts by one.
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    void OnMouseDown() override { ++downs; }
    void OnMouseUpAsButton() override { ++upsAsButton; }
    int clicks = 0, downs = 0, upsAsButton = 0;
};

// One way of hiding or covering things, with the presses expected to get through after it. The
// button and the sprite are judged separately, because some cases affect just one of them.
struct Case {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the scene through the world they are given.
    void (*prepare)(World& w);
    bool buttonTakes, backTakes;
};

// Needs a path to an existing object with an Image, as neither lookup is checked. The back button
// is a SpriteRenderer and has its alpha set directly instead.
void SetAlphaOf(World& w, const char* path, float a) {
    w.Find(path)->GetComponent<Image>()->SetAlpha(a);
}

// Holds no state: the test body builds its own world, so no case sees the changes made by another.
class PointerVisibilityTest : public ::testing::TestWithParam<Case> {};

TEST_P(PointerVisibilityTest, OnlyWhatCanBeSeenTakesAPress) {
    const Case& c = GetParam();
    TestWorld world;
    // Fatal on failure, since the lookups below are dereferenced without a check.
    ASSERT_TRUE(world.LoadSceneFromJson("Level", kScene));
    int clicks = 0;
    world.Find("Canvas/Group/Button")
        ->GetComponent<Button>()
        ->onClick.Add(Handler<>::Fn(&clicks, nullptr, [&clicks] { ++clicks; }));
    auto* back = world.Find("Back")->AddComponent<Taps>();
    world.Step();
    // Runs after a first frame, so the case changes a scene that is already live.
    c.prepare(world);
    auto& pointer = world.Service<PointerInput>();
    // The middle of the 1920 x 1080 screen, inside the button's 760..1160 by 440..640.
    pointer.script().Tap({960, 540});
    world.Step();
    // Asking the camera for the point keeps the tap on the sprite's collider whatever the camera's
    // view size is.
    Vector3 backAt = Camera::main()->WorldToScreenPoint({-6, 0, 0});
    pointer.script().Tap({backAt.x, backAt.y});
    // Press and release must both be handled within this one step, because the counts are read
    // straight after it.
    world.Step();
    EXPECT_EQ(clicks, c.buttonTakes ? 1 : 0);
    // The three ways of hearing a tap must agree; a sprite that is hidden for clicks but not for
    // mouse messages fails here.
    const int expected = c.backTakes ? 1 : 0;
    EXPECT_EQ(back->clicks, expected);
    EXPECT_EQ(back->downs, expected);
    EXPECT_EQ(back->upsAsButton, expected);
}

// The fades are no raycast targets, so they stop a press by their opacity alone: 0.9 and 1 cover
// what is behind, 0.5 and below do not, and -0.2 counts as clear. Draw order decides who is
// covered: an opaque "Under" lies behind the button but in front of the sprite, so the button
// still works and the sprite does not. A group at alpha 0 hides its own button and leaves the
// sprite alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerVisibilityTest,
    ::testing::Values(
        Case{"AllInSight", [](World&) {}, true, true},
        Case{"InactiveObjects",
             [](World& w) {
                 w.Find("Canvas/Group/Button")->SetActive(false);
                 w.Find("Back")->SetActive(false);
             },
             false, false},
        Case{"TransparentPictures",
             [](World& w) {
                 // The Button component and the collider both stay active here; the invisible
                 // picture alone makes them deaf to the tap.
                 SetAlphaOf(w, "Canvas/Group/Button", 0);
                 w.Find("Back")->GetComponent<SpriteRenderer>()->SetAlpha(0);
             },
             false, false},
        Case{"SpriteSwitchedOff",
             [](World& w) { w.Find("Back")->GetComponent<SpriteRenderer>()->SetEnabled(false); },
             true, false},
        Case{"GroupAtAlphaZero",
             [](World& w) { w.Find("Canvas/Group")->GetComponent<CanvasGroup>()->SetAlpha(0); },
             false, true},
        Case{"OpaquePanelOver", [](World& w) { w.FindAll("Panel").at(0)->SetActive(true); }, false,
             false},
        Case{"OpaqueFadeOver", [](World& w) { SetAlphaOf(w, "Canvas/Fade", 1); }, false, false},
        Case{"NearlyOpaqueFadeOver", [](World& w) { SetAlphaOf(w, "Canvas/Fade", 0.9f); }, false,
             false},
        Case{"HalfFadeOver", [](World& w) { SetAlphaOf(w, "Canvas/Fade", 0.5f); }, true, true},
        Case{"ClearFadeOver", [](World& w) { SetAlphaOf(w, "Canvas/Fade", 0); }, true, true},
        Case{"FadeClearedBelowZero", [](World& w) { SetAlphaOf(w, "Canvas/Fade", -0.2f); }, true,
             true},
        Case{"OpaqueFadeBehindTheButton", [](World& w) { SetAlphaOf(w, "Canvas/Under", 1); }, true,
             false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
