/*
 * Plays small keyframed clips on scenes loaded from JSON text and checks the values they leave on
 * transforms, sprites and active flags. Control goes from a trigger or bool through a transition
 * into a state; the state's tracks then write to the object and its children as frames are
 * stepped. A change of state shows after the next step, and the step that enters a clip plays it
 * at time 0, so reaching a time takes one step more than time divided by frame length. The later
 * tests load faulty scenes and read the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A door: idle, a once clip "Open" entered by "DoorAction" that moves the object and fades
// its child's sprite, then back to idle; "Shake" loops while entered by a bool.
const char* kDoor = R"({ "objects": [ {
  "name": "Door",
  "components": [ { "type": "Animator", "entry": "Idle",
    "states": [
      { "name": "Idle" },
      { "name": "Open", "next": "Idle", "tracks": [
          { "property": "position", "keys": [ { "t": 0, "value": [0, 0] },
                                              { "t": 0.5, "value": [2, 0] },
                                              { "t": 1.0, "value": [2, 4] } ] },
          { "path": "Panel/Glass", "property": "alpha", "curve": "smooth",
            "keys": [ { "t": 0, "value": 1 }, { "t": 1.0, "value": 0 } ] },
          { "path": "Light", "property": "active", "keys": [ { "t": 0, "value": false },
                                                             { "t": 0.4, "value": true } ] } ] },
      { "name": "Shake", "loop": true, "length": 0.2, "tracks": [
          { "property": "rotation", "keys": [ { "t": 0, "value": [0, 0, 0] },
                                              { "t": 0.1, "value": [0, 0, 10] },
                                              { "t": 0.2, "value": [0, 0, 0] } ] } ] } ],
    "transitions": [
      { "from": "Idle", "to": "Open", "trigger": "DoorAction" },
      { "to": "Shake", "bool": "shaking", "value": true },
      { "from": "Shake", "to": "Idle", "bool": "shaking", "value": false } ] } ],
  "children": [ { "name": "Panel", "children": [ { "name": "Glass", "sprite": "door/glass" } ] },
                { "name": "Light" } ] } ] })";

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneFromJson("Door", kDoor));
        door = world.Find("Door");
        animator = door->GetComponent<Animator>();
        glass = world.Find("Door/Panel/Glass")->GetComponent<SpriteRenderer>();
        // The first frame runs here, so each test begins with the animator settled in its entry
        // state. The pointers belong to the world and stay valid as long as the scene does.
        world.Step();
    }
    float x() const { return door->transform()->localPosition().x; }
    float y() const { return door->transform()->localPosition().y; }

    // Declared first, so it is destroyed last, after the plain pointers into it.
    TestWorld world{0.05};  // 20 frames a second: keys land on frames
    GameObject* door = nullptr;
    Animator* animator = nullptr;
    SpriteRenderer* glass = nullptr;
};

TEST_F(AnimatorTest, TriggerEntersTheClipAndKeysLandAtTheirTimes) {
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("DoorAction");
    world.Step();  // entered: time 0
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_EQ(door->transform()->localPosition(), Vector3(0, 0, 0));
    // The track's key at time 0 switches the light off on entry; it comes on again at the 0.4 key.
    // Flags have no values in between, so they hold until the next key.
    EXPECT_FALSE(door->transform()->Find("Light")->gameObject()->activeSelf());
    world.Step(5);  // 0.25 s: half way to the second key
    EXPECT_NEAR(x(), 1.0f, 1e-5f);
    EXPECT_NEAR(glass->alpha(), 1.0f - 0.15625f, 1e-5f);  // smooth: 3u^2 - 2u^3 at u = 0.25
    world.Step(5);                                        // 0.5 s
    EXPECT_NEAR(x(), 2.0f, 1e-5f);
    EXPECT_NEAR(y(), 0.0f, 1e-5f);
    EXPECT_NEAR(glass->alpha(), 0.5f, 1e-5f);
    EXPECT_TRUE(door->transform()->Find("Light")->gameObject()->activeSelf());
    world.Step(5);  // 0.75 s
    // Half way between the keys at 0.5 and 1.0, y is half way from 0 to 4. Each pair of keys is
    // blended on its own, which is why y stood still during the first half.
    EXPECT_NEAR(y(), 2.0f, 1e-5f);
    world.Step(5);  // 1.0 s: the end, then back to idle
    // The last keys are applied in full before the state changes to "next", so the door ends
    // exactly on (2, 4). Idle has no tracks and writes nothing, so the pose stays after the clip.
    EXPECT_EQ(door->transform()->localPosition(), Vector3(2, 4, 0));
    EXPECT_EQ(glass->alpha(), 0.0f);
    EXPECT_EQ(animator->currentState(), "Idle");
    world.Step(10);
    EXPECT_EQ(door->transform()->localPosition(), Vector3(2, 4, 0));
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotMoveAndResumesWhereItWas) {
    animator->SetTrigger("DoorAction");
    // One frame to enter at time 0, then five of 0.05 s.
    world.Step(6);  // 0.25 s
    animator->SetEnabled(false);
    // These 20 frames are a full second, longer than the 0.75 s left of the clip. Had its time run
    // on while disabled, the state would be Idle by now.
    world.Step(20);
    EXPECT_NEAR(x(), 1.0f, 1e-5f);
    EXPECT_EQ(animator->currentState(), "Open");
    animator->SetEnabled(true);
    // From 0.25 s to 0.5 s, where the second key puts x at 2.
    world.Step(5);
    EXPECT_NEAR(x(), 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownTriggerDoesNothingAndAPendingTriggerWaitsForItsState) {
    animator->SetTrigger("NoSuchTrigger");
    world.Step(3);
    EXPECT_EQ(animator->currentState(), "Idle");
    // This transition names no "from" state, so it may fire from whichever state is current.
    animator->SetBool("shaking", true);
    world.Step();
    EXPECT_EQ(animator->currentState(), "Shake");
    animator->SetTrigger("DoorAction");  // no transition from Shake: it waits
    world.Step(4);
    EXPECT_EQ(animator->currentState(), "Shake");
    animator->SetBool("shaking", false);
    world.Step();  // Shake -> Idle
    // The second step is needed because a frame takes one transition at most here: the trigger has
    // no use until Idle is the current state.
    world.Step();  // the waiting trigger takes Idle -> Open
    EXPECT_EQ(animator->currentState(), "Open");
}

TEST_F(AnimatorTest, LoopingClipWrapsAroundItsLength) {
    animator->SetBool("shaking", true);
    world.Step();   // 0
    world.Step(2);  // 0.1 s
    // The middle key, at half the 0.2 s length, is the peak of 10 degrees; both ends are 0, so a
    // wrong wrap would show.
    EXPECT_NEAR(door->transform()->localEulerAngles().z, 10.0f, 1e-3f);
    world.Step(4);  // 0.3 s -> 0.1 s into the second loop
    EXPECT_NEAR(door->transform()->localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(AnimatorTest, ReactivatedObjectStartsOverInTheEntryState) {
    animator->SetBool("shaking", true);
    world.Step();
    animator->SetBool("shaking", false);
    // Set while still in Shake, where no transition uses it, so it is pending when the object goes
    // off.
    animator->SetTrigger("DoorAction");
    door->SetActive(false);
    door->SetActive(true);
    world.Step();
    // Back in Idle; the trigger was cleared, so Open is not entered either.
    EXPECT_EQ(animator->currentState(), "Idle");
}

// Every trigger name the game fires must be authorable.
TEST(AnimatorTriggers, EveryGameTriggerNameSwitchesItsState) {
    // A new world for each name, so one name's state can't help the next. The scene gives no
    // "entry", and the animator starts in Idle, the first state listed.
    for (const char* name :
         {"PlayAnim", "StopAnim", "StartShake", "StopShake", "DoorAction", "isWalk", "Play"}) {
        TestWorld world;
        std::string json = std::string(R"({ "objects": [ { "name": "A", "components": [ {
            "type": "Animator", "states": [ { "name": "Idle" }, { "name": "S" } ],
            "transitions": [ { "from": "Idle", "to": "S", "trigger": ")") +
                           name + R"(" } ] } ] } ] })";
        ASSERT_TRUE(world.LoadSceneFromJson("T", json)) << name;
        Animator* a = world.Find("A")->GetComponent<Animator>();
        // Enters Idle before the trigger is set, since the transition starts from there.
        world.Step();
        a->SetTrigger(name);
        world.Step();
        EXPECT_EQ(a->currentState(), "S") << name;
    }
}

TEST(AnimatorFiles, BadClipsAreSceneErrorsNamingThePath) {
    struct Case {
        const char* component;
        const char* fragment;
    };
    // The four faults are an unknown property, a transition to a state that is not declared, key
    // times that go backwards and a transition with neither trigger nor bool. Each path counts
    // from 0 and names the narrowest faulty place: for times 1 then 0.5 it is the second key,
    // "keys/1/t".
    const Case cases[] = {
        {R"({ "type": "Animator", "states": [ { "name": "A", "tracks": [
              { "property": "colour", "keys": [ { "t": 0, "value": 1 } ] } ] } ] })",
         "/components/0/states/0/tracks/0/property"},
        {R"({ "type": "Animator", "states": [ { "name": "A" } ],
              "transitions": [ { "to": "B", "trigger": "Go" } ] })",
         "/components/0/transitions/0/to"},
        {R"({ "type": "Animator", "states": [ { "name": "A", "tracks": [ { "property": "alpha",
              "keys": [ { "t": 1, "value": 1 }, { "t": 0.5, "value": 0 } ] } ] } ] })",
         "/components/0/states/0/tracks/0/keys/1/t"},
        {R"({ "type": "Animator", "states": [ { "name": "A" } ],
              "transitions": [ { "to": "A" } ] })",
         "/components/0/transitions/0"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        // Made anew for each case, so an error from an earlier scene can't satisfy this one's
        // check.
        ScopedLogCapture log;
        std::string json = std::string(R"({ "objects": [ { "name": "A", "components": [ )") +
                           c.component + " ] } ] }";
        EXPECT_FALSE(world.LoadSceneFromJson("T", json, "t.json")) << c.fragment;
        EXPECT_TRUE(log.Contains(c.fragment)) << c.fragment;
    }
}

TEST(AnimatorFiles, MissingChildPathIsLoggedOnce) {
    TestWorld world;
    ScopedLogCapture log;
    ASSERT_TRUE(world.LoadSceneFromJson("T", R"({ "objects": [ { "name": "A", "components": [ {
        "type": "Animator", "states": [ { "name": "Loop", "loop": true, "length": 1, "tracks": [
          { "path": "Nope", "property": "scale", "keys": [ { "t": 0, "value": [1, 1, 1] } ] } ] } ]
        } ] } ] })"));
    // Unlike the faults above, a missing child does not stop the scene from loading. The looping
    // track would look for it in every frame, so five frames show that the message is not
    // repeated.
    world.Step(5);
    EXPECT_EQ(log.Count("no object \"Nope\""), 1);
}

}  // namespace
