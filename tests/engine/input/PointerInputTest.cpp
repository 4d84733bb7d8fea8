// Pointer gestures on colliders: who takes the press, the order of the events, the drag
// threshold, switched-off handlers, the OnMouse* style and the per-frame pointer state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/input/Camera.h"
#include "engine/input/DrawOrder.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/Collider2D.h"

using engine::GameObject;
using engine::PointerAction;
using engine::PointerEventData;
using engine::PointerSpace;
using engine::Vector2;

namespace {

// One list for all the handlers, so it shows the order of calls across objects as well as within
// one. It is static and outlives each test, which is why the fixture's SetUp empties it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Takes the full set of pointer interfaces and writes a line for each call. Having drag handlers
// matters for picking too: such an object takes a press on a collider only while a picture on it
// or below it shows.
class Handles : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerClickHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
  public:
    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const PointerEventData& e) override {
        Note("Drag");
        // The last drag's scene position stays here for the test to read after the gesture has
        // ended.
        lastDrag = e.worldPosition;
    }
    void OnEndDrag(const PointerEventData&) override { Note("EndDrag"); }
    engine::Vector3 lastDrag;

  private:
    // The line starts with the name of the object that holds the handler, not of the collider that
    // was hit, as in "Syringe.Down" for a press on its child "Body".
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

// Only taps: no drag handler.
class TapOnly : public engine::Component, public engine::IPointerClickHandler {
  public:
    // A whole tap leaves just this one line, since the class hears neither the press nor the
    // release.
    void OnPointerClick(const PointerEventData&) override {
        Journal().push_back(name() + ".Click");
    }
};

// Uses the OnMouse* methods that Component itself declares, with no pointer interface, so it also
// tells whether the collider was pressed at all.
class MouseStyle : public engine::Component {
  public:
    void OnMouseDown() override { Journal().push_back(name() + ".MouseDown"); }
    void OnMouseDrag() override { Journal().push_back(name() + ".MouseDrag"); }
    void OnMouseUp() override { Journal().push_back(name() + ".MouseUp"); }
    void OnMouseUpAsButton() override { Journal().push_back(name() + ".MouseUpAsButton"); }
};

// Stands in for a picture: picking reads its order to find the front-most object and its alpha to
// learn whether anything shows.
class Drawn : public engine::Component, public engine::IDrawOrder {
  public:
    int order = 0;
    float alpha = 1;
    int drawOrder() const override { return order; }
    // A disabled component or an inactive object counts as fully transparent, so a picture that is
    // switched off and one with alpha 0 look the same to the caller.
    float shownAlpha() const override { return isActiveAndEnabled() ? alpha : 0.0f; }
};

// A pointer target that needs no collider: it claims a strip 100 pixels wide at the left of the
// screen and answers null elsewhere, or everywhere while no panel is set.
class FakeUi : public engine::PointerTargetProvider {
  public:
    GameObject* panel = nullptr;
    int priority() const override { return 100; }
    GameObject* HitTest(Vector2 p) override { return p.x < 100 ? panel : nullptr; }
};

struct PointerFixture : ::testing::Test {
    testing_support::TestWorld world{0.02};
    // Members are initialised in the order they are declared, so world has to stay above this
    // reference.
    engine::PointerInput& pointer = world.Service<engine::PointerInput>();
    void SetUp() override {
        Journal().clear();
        // The name is what makes this the camera that Camera::main() returns, and Px cannot
        // convert without one.
        auto* cam = world.CreateObject("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
    }
    // Builds an object that can be pressed: a collider to hit, a picture that shows and a handler
    // H. Tools made later stand later in the tree, which settles presses between equal orders.
    template <class H = Handles>
    GameObject* Tool(const char* name, engine::Vector3 at, int order = 0) {
        GameObject* go = world.CreateObject(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::Collider2D>()->SetBox({2, 2});
        go->AddComponent<Drawn>()->order = order;
        go->AddComponent<H>();
        return go;
    }
    // Scene point to pixels through the main camera.
    static Vector2 Px(float x, float y) {
        // Takes the point on the z = 0 plane, where the tools lie, and drops the depth. The result
        // holds only for the camera and screen as they are at the call.
        auto s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
};

// --- the order of a gesture's events -------------------------------------------------

struct GestureCase {
    const char* name;
    std::vector<PointerAction> actions;  // one frame each
    std::vector<std::string> expect;
};

// The fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class GestureTest : public PointerFixture, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTest, DeliversTheEventsInOrder) {
    Tool("Brush", {0, 0, 0});
    for (const PointerAction& a : GetParam().actions) {
        // One push before each step gives every action a frame of its own, so a Press and Release
        // pair spans two frames here.
        pointer.script().Push(a);
        world.Step(1);
    }
    // The whole journal is compared, so an extra event fails the case just as a missing one does.
    EXPECT_EQ(Journal(), GetParam().expect);
}

// The middle of a 1920 x 1080 screen, which is scene point (0, 0) for the fixture's camera.
const Vector2 kCentre{960, 540};
// The distance counts from the press point: moves of about 8.5 and 9 pixels leave a tap, while 10
// starts a drag. The move that starts it brings BeginDrag and the first Drag together, so three
// moves give three Drags. A click depends on where the release falls, not on whether there was a
// drag, and comes between Up and EndDrag. The press alone chooses the target: after a press on
// nothing, moving on to the brush brings no events.
INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTest,
    ::testing::Values(
        GestureCase{"TapWithoutMovement",
                    {PointerAction::Press(kCentre), PointerAction::Release(kCentre)},
                    {"Brush.Down", "Brush.Up", "Brush.Click"}},
        GestureCase{"WobbleBelowTheThreshold",
                    {PointerAction::Press(kCentre), PointerAction::Move({966, 546}),
                     PointerAction::Move({969, 540}), PointerAction::Release({969, 540})},
                    {"Brush.Down", "Brush.Up", "Brush.Click"}},
        GestureCase{"DragAwayAndLetGo",
                    {PointerAction::Press(kCentre), PointerAction::Move({970, 540}),
                     PointerAction::Move({1200, 540}), PointerAction::Move({1500, 600}),
                     PointerAction::Release({1500, 600})},
                    {"Brush.Down", "Brush.BeginDrag", "Brush.Drag", "Brush.Drag", "Brush.Drag",
                     "Brush.Up", "Brush.EndDrag"}},
        GestureCase{"DragAndComeBackStillClicks",
                    {PointerAction::Press(kCentre), PointerAction::Move({1000, 540}),
                     PointerAction::Move(kCentre), PointerAction::Release(kCentre)},
                    {"Brush.Down", "Brush.BeginDrag", "Brush.Drag", "Brush.Drag", "Brush.Up",
                     "Brush.Click", "Brush.EndDrag"}},
        GestureCase{"PressOnNothing",
                    {PointerAction::Press({10, 10}), PointerAction::Move(kCentre),
                     PointerAction::Release(kCentre)},
                    {}},
        GestureCase{"SceneCoordinates",
                    {PointerAction::Press({0.5f, 0.5f}, PointerSpace::Scene),
                     PointerAction::Release({0.5f, 0.5f}, PointerSpace::Scene)},
                    {"Brush.Down", "Brush.Up", "Brush.Click"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerFixture, APressAndReleaseInOneFrameIsATap) {
    Tool("Brush", {0, 0, 0});
    // Both halves of the tap fall into the single step below, and neither may swallow the other.
    pointer.script().Tap(kCentre);
    world.Step(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Brush.Down", "Brush.Up", "Brush.Click"}));
}

TEST_F(PointerFixture, DragEventsCarryTheSceneAndStayWithThePressedObject) {
    GameObject* brush = Tool("Brush", {0, 0, 0});
    Tool("Other", {4, 0, 0});
    // The drag ends on the middle of "Other", which must still hear nothing because the press was
    // on the brush.
    pointer.script().Drag(Px(0, 0), Px(4, 0), 4, 2);
    world.Step(10);
    // rfind with position 0 can match only at the very start, so this is a test for the prefix.
    for (const std::string& line : Journal()) EXPECT_EQ(line.rfind("Brush.", 0), 0u) << line;
    engine::Vector3 last = brush->GetComponent<Handles>()->lastDrag;
    // Px(4, 0) went in as pixels and comes back as scene units, so the event's position has been
    // through the camera.
    EXPECT_NEAR(last.x, 4, 1e-3f);
    EXPECT_NEAR(last.y, 0, 1e-3f);
}

TEST_F(PointerFixture, ATapOnlyTargetNeverHearsADrag) {
    Tool<TapOnly>("Button", {0, 0, 0});
    // The release comes 340 pixels from the press, off the button, so there is no click either.
    pointer.script().Drag(kCentre, {1300, 540}, 3, 2);
    world.Step(8);
    EXPECT_TRUE(Journal().empty());
}

// --- who takes the press --------------------------------------------------------------

struct PickCase {
    const char* name;
    int orderA, orderB;  // B comes later in the tree
    // Runs after both tools exist and before the press; null leaves them as built. It is a plain
    // function pointer, so the lambdas in the table cannot capture anything.
    void (*prepare)(GameObject* a, GameObject* b);
    const char* expect;  // "" for nobody
};

// B hands its place to a drag handle without any picture ("Handle", under a new "Holder"
// that draws nothing); the holder is returned.
GameObject* EmptyHandleIn(GameObject* b) {
    // B's own collider and handler go off so that only the new handle could take the press in B's
    // place.
    b->GetComponent<engine::Collider2D>()->SetEnabled(false);
    b->GetComponent<Handles>()->SetEnabled(false);
    // The holder gets no parent, so B's picture, which still shows, is not above the handle and
    // cannot count for it.
    GameObject* holder = b->world().CreateObject("Holder");
    GameObject* handle = b->world().CreateObject("Handle", holder->transform());
    handle->transform()->SetPosition(b->transform()->position());
    handle->AddComponent<engine::Collider2D>()->SetBox({2, 2});
    // Handles includes the drag interfaces, and that makes the missing picture matter; a tap-only
    // zone without one still takes its press.
    handle->AddComponent<Handles>();
    return holder;
}

class PickTest : public PointerFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, TheFrontMostHandlerTakesThePress) {
    const PickCase& pc = GetParam();
    GameObject* a = Tool("A", {0, 0, 0}, pc.orderA);
    GameObject* b = Tool("B", {0.5f, 0, 0}, pc.orderB);
    if (pc.prepare) pc.prepare(a, b);
    // x = 0.25 lies between the two centres at 0 and 0.5, inside both boxes, so the choice rests
    // on the rules and not on who was hit.
    pointer.script().Push(PointerAction::Press(Px(0.25f, 0)));
    world.Step(1);
    std::vector<std::string> expect;
    // Only a press is sent, so the journal holds one Down line, or none where the case expects
    // nobody.
    if (*pc.expect) expect.push_back(std::string(pc.expect) + ".Down");
    EXPECT_EQ(Journal(), expect);
}

// A higher draw order wins, so -8 beats -20, and equal orders go to the object later in the tree.
// A candidate that is disabled, inactive or not showing is passed over, and the press goes to the
// next one behind it.
INSTANTIATE_TEST_SUITE_P(
    Overlaps, PickTest,
    ::testing::Values(
        PickCase{"HigherDrawOrderWins", -8, -20, nullptr, "A"},
        PickCase{"LaterInTreeWinsOnEqualOrder", 0, 0, nullptr, "B"},
        PickCase{"DisabledHandlerFallsThrough", 0, 5,
                 [](GameObject*, GameObject* b) { b->GetComponent<Handles>()->SetEnabled(false); },
                 "A"},
        PickCase{"InactiveObjectFallsThrough", 0, 5,
                 [](GameObject*, GameObject* b) { b->SetActive(false); }, "A"},
        PickCase{"SwitchedOffColliderFallsThrough", 0, 5,
                 [](GameObject*, GameObject* b) {
                     // The handler stays enabled, but with no collider to hit the pointer never
                     // reaches it.
                     b->GetComponent<engine::Collider2D>()->SetEnabled(false);
                 },
                 "A"},
        PickCase{"HiddenSpriteDoesNotRaiseIt", 0, 5,
                 [](GameObject*, GameObject* b) {
                     // Its order-5 picture is off; the one that shows is at -1.
                     b->GetComponent<Drawn>()->SetEnabled(false);
                     // Only pictures that show give an object its order. B now counts as -1 and
                     // loses to A at 0; with the hidden picture's 5 it would win.
                     b->AddComponent<Drawn>()->order = -1;
                     b->transform()->SetParent(nullptr, true);  // stays last in tree order
                 },
                 "A"},
        PickCase{"PictureSwitchedOffFallsThrough", 0, 5,
                 [](GameObject*, GameObject* b) { b->GetComponent<Drawn>()->SetEnabled(false); },
                 "A"},
        PickCase{"PictureSwappedForAChildsStillTakesIt", 0, 5,
                 [](GameObject*, GameObject* b) {
                     // A used swab: its own picture off, its "Used" child's on.
                     b->GetComponent<Drawn>()->SetEnabled(false);
                     // The child's picture has the default order 0, level with A's, and B comes
                     // later in the tree, so the press is B's.
                     b->world().CreateObject("Used", b->transform())->AddComponent<Drawn>();
                 },
                 "B"},
        PickCase{"TransparentPictureFallsThrough", 0, 5,
                 [](GameObject*, GameObject* b) { b->GetComponent<Drawn>()->alpha = 0; }, "A"},
        PickCase{"FaintPictureStillTakesIt", 0, 5,
                 [](GameObject*, GameObject* b) { b->GetComponent<Drawn>()->alpha = 0.2f; }, "B"},
        PickCase{"HiddenParentPictureHidesItsTouchZone", 0, 5,
                 [](GameObject*, GameObject* b) {
                     // B's collider moves to a child that draws nothing.
                     b->GetComponent<engine::Collider2D>()->SetEnabled(false);
                     // The zone has no handler, so a hit on it belongs to Handles on its parent B.
                     // With B's alpha at 0 nothing of B shows, and the press goes to A.
                     GameObject* zone = b->world().CreateObject("Zone", b->transform());
                     zone->AddComponent<engine::Collider2D>()->SetBox({2, 2});
                     b->GetComponent<Drawn>()->alpha = 0;
                 },
                 "A"},
        PickCase{"EmptyDragHandleOnAShownTableTakesNoPress", 0, 5,
                 [](GameObject*, GameObject* b) {
                     // A handle with no picture of its own, lying on a table that shows; the
                     // picture it carried has gone elsewhere.
                     GameObject* table = EmptyHandleIn(b);
                     // A picture above the handle does not count for it, even at order 5; only the
                     // handle's own or one below it does.
                     table->AddComponent<Drawn>()->order = 5;
                 },
                 "A"},
        PickCase{"EmptyDragHandleWithNothingAboveTakesNoPress", 0, 5,
                 [](GameObject*, GameObject* b) { EmptyHandleIn(b); }, "A"},
        PickCase{"DragHandleCarryingAChildsPictureTakesIt", 0, 5,
                 [](GameObject*, GameObject* b) {
                     GameObject* handle =
                         EmptyHandleIn(b)->transform()->Find("Handle")->gameObject();
                     // A child's picture is enough to make the handle count as showing. Its order
                     // is 0 like A's, and the handle stands later in the tree.
                     b->world().CreateObject("Nozzle", handle->transform())->AddComponent<Drawn>();
                 },
                 "Handle"},
        PickCase{"NoHandlersAnywhere", 0, 0,
                 [](GameObject* a, GameObject* b) {
                     // Colliders and pictures stay on for both, so the empty journal is due to the
                     // handlers alone.
                     a->GetComponent<Handles>()->SetEnabled(false);
                     b->GetComponent<Handles>()->SetEnabled(false);
                 },
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A touch zone (a collider with no picture and no drag handler) still takes its taps.
TEST_F(PointerFixture, ATouchZoneWithoutAPictureTakesATap) {
    GameObject* zone = world.CreateObject("Zone");
    zone->AddComponent<engine::Collider2D>()->SetBox({2, 2});
    // With TapOnly in place of Handles there is no drag interface, so the rule about a showing
    // picture does not apply.
    zone->AddComponent<TapOnly>();
    pointer.script().Push(PointerAction::Press(Px(0, 0)));
    world.Step(1);
    pointer.script().Push(PointerAction::Release(Px(0, 0)));
    world.Step(1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Zone.Click"});
}

TEST_F(PointerFixture, AHandlerOnTheParentTakesAPressOnItsChildsCollider) {
    GameObject* syringe = world.CreateObject("Syringe");
    syringe->AddComponent<Handles>();
    GameObject* body = world.CreateObject("Body", syringe->transform());
    // The collider sits on the child and the handler on the parent: the search for a handler goes
    // up from the object that was hit.
    body->AddComponent<engine::Collider2D>();
    body->AddComponent<Drawn>();  // a handle is there for the pointer while it shows
    pointer.script().Tap(kCentre);
    world.Step(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Syringe.Down", "Syringe.Up", "Syringe.Click"}));
}

TEST_F(PointerFixture, AHandlerSwitchedOffMidGestureHearsNoMore) {
    GameObject* brush = Tool("Brush", {0, 0, 0});
    pointer.script().Drag(kCentre, {1300, 540}, 3, 2);
    world.Step(3);  // pressed, drag begun
    // Three frames have brought Down, BeginDrag and one Drag. The rest of the script still runs in
    // the five frames below, but neither Up nor EndDrag arrives, so a handler cannot count on them
    // after being disabled.
    brush->GetComponent<Handles>()->SetEnabled(false);
    world.Step(5);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Brush.Down", "Brush.BeginDrag", "Brush.Drag"}));
}

TEST_F(PointerFixture, TheUiAboveTakesThePressAndCollidersHearNothing) {
    FakeUi ui;
    GameObject* panel = world.CreateObject("Panel");
    // The panel has neither collider nor picture; a provider's answer takes the press without
    // them.
    panel->AddComponent<Handles>();
    ui.panel = panel;
    pointer.AddProvider(&ui);
    // MouseStyle would report a press on the collider itself, so its silence shows that the panel
    // kept the whole gesture.
    GameObject* brush = Tool<MouseStyle>("Brush", {0, 0, 0});
    brush->transform()->SetPosition({-8, 0, 0});  // under the panel's strip, x < 100 px
    pointer.script().Tap(Px(-8, 0));
    world.Step(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Panel.Down", "Panel.Up", "Panel.Click"}));
    // The pointer was given the address of a local that dies before the fixture does, so it has to
    // be taken back here.
    pointer.RemoveProvider(&ui);
}

// --- "pressed on my collider" ----------------------------------------------------------

TEST_F(PointerFixture, MouseStyleCallsFollowThePressedCollider) {
    // Pressed in frame 2, held in 3 and released in 4 gives one MouseDrag, for the frame in
    // between. The release on the lion calls MouseUpAsButton before MouseUp; the second one, away
    // from it, calls MouseUp only.
    Tool<MouseStyle>("Lion", {0, 0, 0});
    pointer.script().Push(PointerAction::Press(kCentre).AtFrame(2));
    pointer.script().Push(PointerAction::Release(kCentre).AtFrame(4));
    pointer.script().Push(PointerAction::Press(kCentre).AtFrame(6));
    pointer.script().Push(PointerAction::Release({1800, 100}).AtFrame(7));
    world.Step(8);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Lion.MouseDown", "Lion.MouseDrag", "Lion.MouseUpAsButton",
                                        "Lion.MouseUp", "Lion.MouseDown", "Lion.MouseUp"}));
}

// --- state for game code --------------------------------------------------------------

TEST_F(PointerFixture, PressedHeldAndReleasedHoldForTheirFrame) {
    struct Seen {
        bool pressed, held, released;
    };
    std::vector<Seen> seen;
    pointer.script().Push(PointerAction::Press({100, 200}).AtSeconds(0.04));
    pointer.script().Push(PointerAction::Release({120, 200}).AtSeconds(0.08));
    for (int i = 0; i < 6; ++i) {
        world.Step(1);
        seen.push_back({pointer.pressedThisFrame(), pointer.held(), pointer.releasedThisFrame()});
    }
    // Game time reaches 0.04 s in frame 2 and 0.08 s in frame 4 (0.02 s frames). Read after
    // the frame: the flags were cleared at its end.
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.pressed);
        EXPECT_FALSE(s.released);
    }
    // seen[0] is frame 1, so held is true after frames 2 and 3 and false from the release in frame
    // 4. Unlike the two flags it lasts beyond the end of a frame.
    EXPECT_EQ((std::vector<bool>{seen[0].held, seen[1].held, seen[2].held, seen[3].held}),
              (std::vector<bool>{false, true, true, false}));
    // The position stays where the pointer was let go, two frames after the release.
    EXPECT_EQ(pointer.position(), Vector2(120, 200));
}

// Reads the pointer from inside Update, where the one-frame flags are still set, and writes one
// string per frame: pressed, held, released, with a dash for false.
class StateProbe : public engine::Component {
  public:
    std::vector<std::string> seen;
    void Update() override {
        auto& p = engine::PointerInput::Current();
        seen.push_back(std::string(p.pressedThisFrame() ? "P" : "-") + (p.held() ? "H" : "-") +
                       (p.releasedThisFrame() ? "R" : "-"));
    }
};

TEST_F(PointerFixture, UpdateSeesThisFramesPressAndRelease) {
    auto* probe = world.CreateObject("Probe")->AddComponent<StateProbe>();
    pointer.script().Push(PointerAction::Press(kCentre).AtFrame(2));
    pointer.script().Push(PointerAction::Release(kCentre).AtFrame(4));
    pointer.script().Push(PointerAction::Press(kCentre).AtFrame(5));
    pointer.script().Push(PointerAction::Release(kCentre).AtFrame(5));
    world.Step(6);
    // Frame 5 holds both a press and a release: both flags are set, yet held is already false, so
    // code that looks only at held would miss such a tap.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"---", "PH-", "-H-", "--R", "P-R", "---"}));
}

}  // namespace
