// Order of the lifecycle hooks on creation, scene load, deactivation and destruction.

#include <gtest/gtest.h>

#include "TestWorld.h"

using testing_support::Recorder;
using testing_support::TestWorld;
using Journal = std::vector<std::string>;

namespace {

// Compares the exact order of lifecycle hooks, which Recorder components write to one shared
// journal as "object.Hook". Take hands over the entries so far and empties the journal, so each
// comparison covers just what happened since the last one; a bare Take throws away the set-up.
// Update and LateUpdate are written when recordTicks is set, while the other hooks are written
// without it. Awake and OnEnable come straight from creation or activation, whereas Start and the
// removal of destroyed objects need a frame.
Journal Take() {
    Journal j = Recorder::Journal();
    Recorder::Journal().clear();
    return j;
}

// Spawns a child object with a recorder during its own Update.
class Spawner : public engine::Component {
  public:
    void Update() override {
        // One spawn is enough: without the flag each frame would add another object and the second
        // frame's journal would not match.
        if (spawned) return;
        spawned = true;
        auto* go = world().CreateObject("late");
        auto* r = go->AddComponent<Recorder>();
        r->recordTicks = true;
    }
    bool spawned = false;
};

}  // namespace

TEST(Lifecycle, CreationRunsAwakeEnableThenStartBeforeFirstUpdate) {
    TestWorld w;
    auto* go = w.CreateObject("a");
    auto* r = go->AddComponent<Recorder>();
    r->recordTicks = true;
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    w.Step();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotEnableOrStart) {
    TestWorld w;
    auto* go = w.CreateObject("a");
    auto r = std::make_unique<Recorder>();
    // Disabled before it is attached, since adding an enabled component to an active object calls
    // OnEnable right away.
    r->SetEnabled(false);
    go->AddComponent(std::move(r));
    w.Step();
    EXPECT_EQ(Take(), (Journal{"a.Awake"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    TestWorld w;
    w.CreateObject("spawner")->AddComponent<Spawner>();
    w.Step();
    // Awake/OnEnable at creation; no Update or LateUpdate before its Start.
    EXPECT_EQ(Take(), (Journal{"late.Awake", "late.OnEnable"}));
    w.Step();
    EXPECT_EQ(Take(), (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, SceneLoadAwakesEverythingBeforeAnyStartAndNoticeComesBetween) {
    TestWorld w;
    std::vector<std::string> notices;
    w.sceneLoaded.Add(engine::Handler<const engine::Scene&, engine::LoadSceneMode>::Fn(
        nullptr, nullptr, [&](const engine::Scene& s, engine::LoadSceneMode) {
            Recorder::Journal().push_back("loaded:" + s.name);
        }));
    ASSERT_TRUE(w.LoadSceneFromJson("First", R"({"objects":[
        {"name":"a","components":[{"type":"Recorder"}]},
        {"name":"b","components":[{"type":"Recorder"}],
         "children":[{"name":"c","active":false,"components":[{"type":"Recorder"}]}]}]})"));
    // The inactive c is loaded but leaves no entry, not even Awake.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "loaded:First"}));
    w.Step();
    EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start"}));

    // The next single load: old objects go (disable, destroy) before the new ones wake.
    ASSERT_TRUE(w.LoadSceneFromJson("Second", R"({"objects":[
        {"name":"d","components":[{"type":"Recorder"}]}]})"));
    // All the OnDisable calls come before the first OnDestroy. The object c never woke, so it gets
    // neither.
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy",
                               "d.Awake", "d.OnEnable", "loaded:Second"}));
}

TEST(Lifecycle, DeactivationAndReactivationOfASubtree) {
    TestWorld w;
    auto* parent = w.CreateObject("p");
    parent->AddComponent<Recorder>();
    auto* child = w.CreateObject("c", parent->transform());
    child->AddComponent<Recorder>();
    w.Step();
    Take();
    parent->SetActive(false);
    // The parent comes before the child, both here and on the way back. The child's own flag is
    // not touched, which is why it returns with the parent.
    EXPECT_EQ(Take(), (Journal{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"p.OnEnable", "c.OnEnable"}));
    w.Step();
    EXPECT_TRUE(Take().empty()) << "Start runs only once";
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    TestWorld w;
    auto* go = w.CreateObject("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    // A frame passes to show that being attached is not enough: Awake waits for the first
    // activation.
    w.Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    TestWorld w;
    auto* parent = w.CreateObject("p");
    auto* r = parent->AddComponent<Recorder>();
    w.CreateObject("c", parent->transform())->AddComponent<Recorder>();
    w.Step();
    Take();
    engine::Ref<engine::GameObject> ref(parent);
    w.Destroy(parent);
    EXPECT_TRUE(ref) << "still there until the flush";
    EXPECT_EQ(w.Find("p"), nullptr) << "but no longer found";
    // Still valid after Destroy, because the component is freed at the end of the next frame.
    // After that Step, r and parent dangle, and the Ref is what can still be tested.
    r->recordTicks = true;
    w.Step();
    // The destroyed object still gets its Update and LateUpdate in this frame. OnDisable then runs
    // from parent to child, OnDestroy from child to parent, so a parent still exists while its
    // children are torn down.
    EXPECT_EQ(Take(), (Journal{"p.Update", "p.LateUpdate", "p.OnDisable", "c.OnDisable",
                               "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, NeverActiveObjectGetsNoOnDestroy) {
    TestWorld w;
    auto* go = w.CreateObject("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    w.Destroy(go);
    w.Step();
    // OnDestroy is the counterpart of Awake: an object that never woke goes without any hook.
    EXPECT_TRUE(Take().empty());
}

TEST(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Component {
        void Update() override { throw engine::MissingObject("Game/Table_First"); }
    };
    TestWorld w;
    w.CreateObject("bad")->AddComponent<Thrower>();
    auto* r = w.CreateObject("good")->AddComponent<Recorder>();
    r->recordTicks = true;
    engine::ScopedLogCapture log;
    // Drops the Awake and OnEnable entries of the good object, leaving the frame's own hooks to
    // compare.
    Take();
    w.Step();
    // The log has to name the object, and then the hook together with the exception's text, so
    // that a failing script can be found.
    EXPECT_TRUE(log.Contains("bad"));
    EXPECT_TRUE(log.Contains("Update: missing: Game/Table_First"));
    EXPECT_EQ(Take(), (Journal{"good.Start", "good.Update", "good.LateUpdate"}));
}
