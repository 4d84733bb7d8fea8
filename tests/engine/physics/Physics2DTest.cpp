// Trigger contacts: when enter, stay and exit arrive, what ends a contact, and that body kinds
// never hide a pair with a trigger in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using engine::Collider2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector3;

namespace {

// Writes "<object>:<Kind>:<other>@<step>" for every trigger callback; counts work like a tool
// that acts on every step of contact.
class ContactLog : public engine::Component {
  public:
    // One list shared by all instances, so callbacks on different objects keep their relative
    // order. It outlives a single test, which is why the fixture clears it in SetUp.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        Note("Enter", other);
        ++work;
    }
    void OnTriggerStay2D(Collider2D* other) override {
        Note("Stay", other);
        ++work;
    }
    // An exit does not add to work, so work always equals enters plus stays: one unit for each
    // step of contact.
    void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }
    int enters = 0, stays = 0, exits = 0, work = 0;

  private:
    // Counts the callback for this object and adds a line to the shared list. An exit may come
    // with a null collider when the other object was destroyed, so the name is read only after a
    // check and "null" is written instead.
    void Note(const char* kind, Collider2D* other) {
        std::string k = kind;
        if (k == "Enter") ++enters;
        if (k == "Stay") ++stays;
        if (k == "Exit") ++exits;
        Lines().push_back(name() + ":" + k + ":" + (other ? other->name() : "null") + "@" +
                          std::to_string(world().time().fixedStepCount));
    }
};

// Moves its object to `to` on step `arrive` and back to `from` on step `leave`.
class StepMover : public engine::Component {
  public:
    Vector3 from, to;
    uint64_t arrive = 0, leave = 0;
    // Moving in FixedUpdate makes the new position count in the same step: a mover with arrive 10
    // yields an Enter stamped @10, and leave 111 an Exit stamped @111.
    void FixedUpdate() override {
        uint64_t step = world().time().fixedStepCount;
        if (step == arrive) transform()->SetPosition(to);
        if (step == leave) transform()->SetPosition(from);
    }
};

// None means the object gets no Rigidbody2D at all, which is different from having a static one.
enum class Body { None, Kinematic, Static };

// Supplies a fresh world, an emptied callback list and a builder for logged box objects. The
// parameterized suites below derive from it, so they share the same step length and helpers.
struct PhysicsFixture : ::testing::Test {
    // One frame is exactly one fixed step.
    testing_support::TestWorld world{0.02};
    void SetUp() override { ContactLog::Lines().clear(); }

    // Builds a box centred on `at`, with an optional body, and attaches a ContactLog so the
    // object's callbacks can be counted through Log. The world owns the returned object; the
    // pointer is valid until that object is destroyed.
    GameObject* Box(const std::string& name, Vector3 at, bool trigger, Body body = Body::None,
                    engine::Vector2 size = {1, 1}) {
        GameObject* go = world.CreateObject(name);
        go->transform()->SetPosition(at);
        if (body != Body::None)
            go->AddComponent<Rigidbody2D>()->SetBodyType(
                body == Body::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static);
        auto* c = go->AddComponent<Collider2D>();
        c->SetBox(size);
        c->SetTrigger(trigger);
        go->AddComponent<ContactLog>();
        return go;
    }
    static ContactLog* Log(GameObject* go) { return go->GetComponent<ContactLog>(); }
};

// --- a pair overlapping for 101 steps -------------------------------------------------

struct PairCase {
    // One combination of trigger flags and body kinds for the tool and the spot. `reported` tells
    // whether the overlap should produce callbacks; in the cases below it is false just where
    // neither collider is a trigger.
    const char* name;
    bool toolTrigger, spotTrigger;
    Body toolBody, spotBody;
    bool reported;
};

class TriggerPairTest : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, OverlapOf101StepsGivesOneEnterStaysAndOneExit) {
    const PairCase& pc = GetParam();
    GameObject* spot = Box("Dirt", {0, 0, 0}, pc.spotTrigger, pc.spotBody);
    // The tool is half a unit wide. At x 5 it is well clear of the spot, whose edge is at 0.5; at
    // (0.2, 0.1) it lies entirely inside it.
    GameObject* tool = Box("Brush", {5, 0, 0}, pc.toolTrigger, pc.toolBody, {0.5f, 0.5f});
    auto* mover = tool->AddComponent<StepMover>();
    mover->from = {5, 0, 0};
    mover->to = {0.2f, 0.1f, 0};
    mover->arrive = 10;
    mover->leave = 111;  // overlapping on steps 10..110: 101 steps
    world.Step(130);

    ContactLog* t = Log(tool);
    ContactLog* s = Log(spot);
    // For two solids the whole shared list must stay empty, which covers both objects at once.
    if (!pc.reported) {
        EXPECT_TRUE(ContactLog::Lines().empty());
        return;
    }
    // Both sides must hear the same contact, whichever of them is the trigger: Enter on step 10,
    // Stay on steps 11 to 110, Exit on step 111. That makes 1 + 100 = 101 units of work.
    for (ContactLog* log : {t, s}) {
        EXPECT_EQ(log->enters, 1);
        EXPECT_EQ(log->stays, 100);
        EXPECT_EQ(log->exits, 1);
        EXPECT_EQ(log->work, 101);
    }
    auto& lines = ContactLog::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Brush:Enter:Dirt@10"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Dirt:Exit:Brush@111"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Dirt:Stay:Brush@110"), lines.end());
}

// The trailing lambda turns each case name into part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BodyKinds, TriggerPairTest,
    ::testing::Values(
        PairCase{"KinematicTriggerOnLooseSpot", true, false, Body::Kinematic, Body::None, true},
        PairCase{"KinematicTriggerOnStaticSpot", true, false, Body::Kinematic, Body::Static, true},
        PairCase{"LooseToolOnTriggerSpot", false, true, Body::None, Body::None, true},
        PairCase{"TwoTriggersNoBodies", true, true, Body::None, Body::None, true},
        PairCase{"StaticToolOnKinematicTrigger", false, true, Body::Static, Body::Kinematic, true},
        PairCase{"TwoSolidsNeverReport", false, false, Body::Kinematic, Body::None, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, TwoStillCollidersOverlappingFromTheStartKeepReporting) {
    GameObject* a = Box("Stone", {0, 0, 0}, true);
    GameObject* b = Box("Tooth", {0.5f, 0, 0}, false);
    // Neither object has a body or ever moves. The contact still enters on step 1 and stays on
    // steps 2 to 101, which gives 100 stays.
    world.Step(101);
    EXPECT_EQ(Log(a)->enters, 1);
    EXPECT_EQ(Log(a)->stays, 100);
    EXPECT_EQ(Log(b)->stays, 100);
    EXPECT_EQ(Log(a)->exits, 0);
}

TEST_F(PhysicsFixture, ToolRestingOnASpotThenLeavingReportsEveryStepInBetween) {
    // The tool rests long enough to settle internally; contacts must not notice.
    GameObject* spot = Box("Crack", {0, 0, 0}, true);
    GameObject* tool = Box("Polisher", {4, 0, 0}, false, Body::Kinematic);
    auto* mover = tool->AddComponent<StepMover>();
    mover->from = {4, 0, 0};
    mover->to = {0, 0, 0};
    mover->arrive = 5;
    // Touching on steps 5 to 204 is 200 steps: one Enter and 199 Stays, with the Exit on step 205.
    mover->leave = 205;
    world.Step(250);
    EXPECT_EQ(Log(spot)->enters, 1);
    EXPECT_EQ(Log(spot)->stays, 199);
    EXPECT_EQ(Log(spot)->exits, 1);
    // Both still now; the spot moving onto the resting tool is seen again.
    spot->transform()->SetPosition({4.2f, 0, 0});
    // The spot now spans x 3.7 to 4.7 and the tool 3.5 to 4.5. The mover is past both its steps,
    // so this contact comes from the spot's move alone.
    world.Step(1);
    EXPECT_EQ(Log(spot)->enters, 2);
}

TEST_F(PhysicsFixture, DisabledComponentsStillGetTriggerCallbacks) {
    GameObject* spot = Box("Dirt", {0, 0, 0}, true);
    Box("Brush", {0.2f, 0, 0}, false);
    // This disables the logging component and leaves the collider on; callbacks must still reach
    // it.
    Log(spot)->SetEnabled(false);
    world.Step(3);
    EXPECT_EQ(Log(spot)->enters, 1);
    EXPECT_EQ(Log(spot)->stays, 2);
}

TEST_F(PhysicsFixture, PairsAreReportedInRegistrationOrder) {
    Box("A", {0, 0, 0}, true);
    Box("B", {0.3f, 0, 0}, false);
    Box("C", {10, 0, 0}, true);
    Box("D", {10.3f, 0, 0}, false);
    world.Step(1);
    // A and B were created first, so their pair comes first, and within each pair the earlier
    // object is told before the later one. The pairs are 10 apart and cannot touch each other.
    std::vector<std::string> expect = {"A:Enter:B@1", "B:Enter:A@1", "C:Enter:D@1", "D:Enter:C@1"};
    EXPECT_EQ(ContactLog::Lines(), expect);
}

TEST_F(PhysicsFixture, CollidersOfOneBodyNeverPair) {
    GameObject* tool = Box("Syringe", {0, 0, 0}, true, Body::Kinematic);
    GameObject* tip = world.CreateObject("Needle", tool->transform());
    // The needle has no body of its own and belongs to the syringe's body through its parent. Both
    // are triggers at the same place, so only the shared body keeps them from reporting. The
    // needle has no log, but the syringe would record a contact.
    tip->AddComponent<Collider2D>()->SetTrigger(true);
    world.Step(3);
    EXPECT_TRUE(ContactLog::Lines().empty());
}

// --- what ends a contact ---------------------------------------------------------------

struct EndCase {
    // One way to end a running contact, with the callbacks expected afterwards. `end` is a plain
    // function pointer, so the lambdas passed for it cannot capture and get the objects they need
    // as arguments.
    const char* name;
    void (*end)(engine::World&, GameObject* tool, GameObject* otherBody);
    // Zero where the tool is deactivated or destroyed, since its components then hear nothing, and
    // where the contact does not end at all.
    int toolExits;     // exits seen by the tool's own components
    int spotExits;     // exits seen by the spot
    // Includes the first Enter, so 2 means that the contact ended and began again.
    int spotEnters;    // enters seen by the spot in all
    bool otherIsNull;  // the spot's exit names no collider
};

class ContactEndTest : public PhysicsFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEndTest, EndsWithOneExitOnTheNextStep) {
    const EndCase& ec = GetParam();
    GameObject* spot = Box("Stone", {0, 0, 0}, true);
    GameObject* tool = Box("Cleaner", {0.3f, 0, 0}, false, Body::Kinematic);
    GameObject* otherBody = world.CreateObject("Table");
    otherBody->AddComponent<Rigidbody2D>();
    world.Step(50);
    // 50 steps of overlap are one Enter and 49 Stays, which proves the contact is running before
    // it gets ended.
    ASSERT_EQ(Log(spot)->stays, 49);

    // One of the causes destroys the tool, after which the raw pointer must not be used. The Ref
    // tests false then, and the tool's own counts are skipped.
    engine::Ref<GameObject> toolRef(tool);
    ec.end(world, tool, otherBody);
    int toolExitsBefore = toolRef ? Log(toolRef.get())->exits : 0;
    // Ending a contact only takes effect in the next step. A callback from inside the call would
    // run while the caller is still changing the object.
    EXPECT_EQ(Log(spot)->exits, 0) << "no exit from inside the call";
    EXPECT_EQ(toolExitsBefore, 0);
    world.Step(1);
    EXPECT_EQ(Log(spot)->exits, ec.spotExits);
    EXPECT_EQ(Log(spot)->enters, ec.spotEnters);
    if (ec.spotExits > 0) {
        // The contact ran for 50 steps, so the Exit must be stamped with step 51.
        std::string last =
            std::string("Stone:Exit:") + (ec.otherIsNull ? "null" : "Cleaner") + "@51";
        auto& lines = ContactLog::Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), last), lines.end());
    }
    if (toolRef) {
        EXPECT_EQ(Log(toolRef.get())->exits, ec.toolExits);
    }
    // A contact that was not fully forgotten would send another Exit during these steps.
    world.Step(5);
    EXPECT_EQ(Log(spot)->exits, ec.spotExits) << "exactly one exit";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ContactEndTest,
    ::testing::Values(EndCase{"ColliderSwitchedOff",
                              [](engine::World&, GameObject* t, GameObject*) {
                                  // Only the collider goes off; the tool's log stays active, so
                                  // both sides get their Exit.
                                  t->GetComponent<Collider2D>()->SetEnabled(false);
                              },
                              1, 1, 1, false},
                      EndCase{
                          "ObjectDeactivated",
                          [](engine::World&, GameObject* t, GameObject*) { t->SetActive(false); },
                          0, 1, 1, false},
                      EndCase{"ObjectDestroyed",
                              [](engine::World& w, GameObject* t, GameObject*) {
                                  // The collider is gone by the time the next step reports the
                                  // Exit, so the spot is told with a null collider.
                                  w.Destroy(t);
                                  w.Frame(0);  // the destroy flush, without a step
                              },
                              0, 1, 1, true},
                      EndCase{"MovedUnderAnotherBody",
                              [](engine::World&, GameObject* t, GameObject* body) {
                                  t->GetComponent<Rigidbody2D>()->SetBodyType(
                                      RigidbodyType2D::Static);
                                  // The tool's own body has to go, and Frame(0) has to flush it,
                                  // before the reparenting; only then does the collider fall to
                                  // the table's body. The tool stays in place, so the spot sees an
                                  // Exit and a second Enter in the same step.
                                  t->world().Destroy(t->GetComponent<Rigidbody2D>());
                                  t->world().Frame(0);
                                  t->transform()->SetParent(body->transform());
                              },
                              1, 1, 2, false},
                      EndCase{"MovedWithinItsBody",
                              [](engine::World& w, GameObject* t, GameObject*) {
                                  // The hierarchy changes below the tool, but its collider keeps
                                  // the same body, so the contact must carry on without an Exit.
                                  GameObject* holder = w.CreateObject("Holder", t->transform());
                                  GameObject* child = w.CreateObject("Tip", t->transform());
                                  child->transform()->SetParent(holder->transform());
                              },
                              0, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, ReparentingACollidingChildUnderAnotherBodyRebuildsIt) {
    GameObject* spot = Box("Dirt", {0, 0, 0}, true);
    GameObject* hand = world.CreateObject("Hand");
    hand->AddComponent<Rigidbody2D>();
    GameObject* table = world.CreateObject("Table");
    table->AddComponent<Rigidbody2D>();
    GameObject* tool = world.CreateObject("Brush", hand->transform());
    tool->AddComponent<Collider2D>();
    world.Step(3);
    ASSERT_EQ(Log(spot)->stays, 2);
    // The brush has no body itself, so changing parents moves its collider from the hand's body to
    // the table's. Its position does not change.
    tool->transform()->SetParent(table->transform());
    world.Step(1);
    // The brush carries no ContactLog, so the last two lines are both the spot's. The three lines
    // already required above make stepping back two from the end valid.
    std::vector<std::string> tail(ContactLog::Lines().end() - 2, ContactLog::Lines().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Dirt:Exit:Brush@4", "Dirt:Enter:Brush@4"}));
}

TEST_F(PhysicsFixture, SwitchingOffAndOnBetweenStepsGivesExitThenEnter) {
    GameObject* spot = Box("Dirt", {0, 0, 0}, true);
    GameObject* tool = Box("Brush", {0.1f, 0, 0}, false);
    world.Step(2);
    // No step runs between the two calls, so the overlap looks unbroken from outside. The switch
    // must still be remembered and end the old contact before a new one starts.
    tool->GetComponent<Collider2D>()->SetEnabled(false);
    tool->GetComponent<Collider2D>()->SetEnabled(true);
    world.Step(1);
    EXPECT_EQ(Log(spot)->exits, 1);
    EXPECT_EQ(Log(spot)->enters, 2);
}

// --- shapes follow the scene scale ---------------------------------------------------

struct ScaleCase {
    // A shape to build on the collider under test. Each must reach less than 0.8 to the right at
    // scale 1 and beyond 1.25 at scale 3.
    const char* name;
    void (*shape)(Collider2D*);
};

class ColliderScaleTest : public PhysicsFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ColliderScaleTest, ScalingTheObjectResizesItsCollider) {
    GameObject* parent = world.CreateObject("Table");
    GameObject* go = world.CreateObject("Spot", parent->transform());
    auto* c = go->AddComponent<Collider2D>();
    c->SetTrigger(true);
    GetParam().shape(c);
    go->AddComponent<ContactLog>();
    // The probe spans x 1.15 to 1.25. Box and circle reach 0.5 and the polygon 0.6, so it starts
    // out clear; at scale 3 they reach 1.5 and 1.8 and cover it.
    GameObject* probe = Box("Probe", {1.2f, 0, 0}, false, Body::None, {0.1f, 0.1f});
    world.Step(2);
    EXPECT_FALSE(c->OverlapPoint({0.8f, 0}));
    EXPECT_EQ(Log(probe)->enters, 0);

    // Only the parent changes, so the collider has to notice a scale it inherits, not just one set
    // on its own object.
    parent->transform()->SetLocalScale({3, 3, 1});  // the scene scale, through the parent
    EXPECT_TRUE(c->OverlapPoint({0.8f, 0})) << "queries see the new size before a step";
    world.Step(1);
    EXPECT_EQ(Log(probe)->enters, 1);

    // Shrinking must work as well as growing: the probe is left outside again and gets its Exit on
    // the next step.
    parent->transform()->SetLocalScale({1, 1, 1});
    world.Step(1);
    EXPECT_EQ(Log(probe)->exits, 1);
    EXPECT_FALSE(c->OverlapPoint({0.8f, 0}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderScaleTest,
                         ::testing::Values(ScaleCase{"Box",
                                                     [](Collider2D* c) {
                                                         c->SetBox({1, 1});
                                                     }},
                                           ScaleCase{"Circle",
                                                     [](Collider2D* c) { c->SetCircle(0.5f); }},
                                           ScaleCase{"Polygon",
                                                     [](Collider2D* c) {
                                                         // The tip at (0.6, 0) keeps the outline convex while
                                                         // making it more than a plain box.
                                                         c->SetPolygon({{-0.5f, -0.5f},
                                                                        {0.5f, -0.5f},
                                                                        {0.6f, 0},
                                                                        {0.5f, 0.5f},
                                                                        {-0.5f, 0.5f}});
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, OffsetAndRotationPlaceTheShape) {
    GameObject* go = world.CreateObject("Gum");
    auto* c = go->AddComponent<Collider2D>();
    c->SetBox({2, 0.5f});
    // The offset moves the 2-wide box to x 0 to 2, so 1.9 is inside and -0.5, which an unshifted
    // box would contain, is outside.
    c->SetOffset({1, 0});
    EXPECT_TRUE(c->OverlapPoint({1.9f, 0}));
    EXPECT_FALSE(c->OverlapPoint({-0.5f, 0}));
    // The offset turns with the object: (1, 0) becomes (0, 1), and the box now spans y 0 to 2 and
    // x -0.25 to 0.25. If only the shape turned, (0, 1.9) would be missed.
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(c->OverlapPoint({0, 1.9f}));
    EXPECT_FALSE(c->OverlapPoint({1.9f, 0}));
}

TEST(Collider2DPolygon, RejectsOutlinesBox2DCannotTake) {
    // Either winding passes. The dented outline turns the other way at (1, 0.2), while the
    // nine-point one is convex and fails only on Box2D's usual limit of eight vertices.
    struct Case {
        std::vector<engine::Vector2> points;
        bool ok;
    } cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, true},
        {{{0, 0}, {0, 1}, {1, 0}}, true},  // clockwise is fine
        {{{0, 0}, {1, 0}}, false},
        {{{0, 0}, {1, 0}, {2, 0}}, false},                     // no area
        {{{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}}, false},  // dented
        {{{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 2}, {-1, 1}, {-0.5f, 0.2f}},
         false},  // nine points
    };
    for (const Case& c : cases) EXPECT_EQ(Collider2D::IsConvexPolygon(c.points), c.ok);
}

}  // namespace
