// What a frame's passes do when a component changes the world while they run: objects and
// components added, removed, switched on or off, destroyed during Start, FixedUpdate, Update
// and LateUpdate. Frames of 0.02 s make exactly one fixed step each, so one frame reads
// "starts, fixed step, Update, LateUpdate, flush".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"

using testing_support::TestWorld;

namespace {

// One log serves every world in the process, so each test clears it before the part it compares.
// Being a function static, it is built on first use.
std::string& Log() {
    static std::string log;
    return log;
}

// Entries are joined by single spaces with none at either end, because the tests compare the whole
// string.
void Note(const std::string& who, const char* what) {
    if (!Log().empty()) Log() += ' ';
    Log() += who + "." + what;
}

// Hook letters in the log: S Start, F FixedUpdate, U Update, L LateUpdate, E OnEnable,
// D OnDisable, X OnDestroy. An action runs once, in the named hook of the given frame.
class Actor : public engine::Component {
  public:
    // Empty means the actor only logs. Hook clears it before calling it, so a case that wants a
    // second action has to assign a new one.
    std::function<void(Actor&)> action;
    char actIn = 'U';
    // Frame 1 is the first frame of a new world, which suits the start cases. The pass cases have
    // already spent that frame on starting a, b and c, so they set 2.
    uint64_t actFrame = 1;

    void OnEnable() override { Note(name(), "E"); }
    void Start() override { Hook('S'); }
    void FixedUpdate() override { Hook('F'); }
    void Update() override { Hook('U'); }
    void LateUpdate() override { Hook('L'); }
    void OnDisable() override { Note(name(), "D"); }
    void OnDestroy() override { Note(name(), "X"); }

  private:
    // The hook is logged before its action runs, so whatever the action causes appears right after
    // it. With an action in a's Update that spawns d, the log reads "a.U d.E".
    void Hook(char h) {
        const char s[2] = {h, 0};
        Note(name(), s);
        if (action && h == actIn && world().time().frameCount == actFrame) {
            // The callable is moved to a local and the member cleared first. The action can then
            // assign a new one without destroying the function that is still running, and a
            // repeated hook in the same frame does not run it again.
            auto run = std::move(action);
            action = nullptr;
            run(*this);
        }
    }
};

// Only a Start: it never takes part in the per-frame passes.
class StartOnly : public engine::Component {
  public:
    void Start() override { Note(name(), "S"); }
};

// Neither look-up is checked, so the name must belong to an object that has an Actor.
Actor* Find(engine::World& w, const char* name) {
    return w.Find(name)->GetComponent<Actor>();
}

// OnEnable runs inside AddComponent when the object is active, so "E" is logged at the point of
// the call, even in the middle of a pass. Start waits for a later point in the frame or for the
// next one.
Actor* Spawn(engine::World& w, const char* name) {
    return w.CreateObject(name)->AddComponent<Actor>();
}

struct PassCase {
    const char* what;
    // Builds on a world that already holds actors a, b, c (created in that order, started).
    std::function<void(engine::World&)> arrange;
    // Expected log of the frame in which the change happens. Null means that it is not compared,
    // and only frame2 is.
    const char* frame1;
    const char* frame2;
};

// Each case makes one change and gives the logs of that frame and the next. The second log shows
// what lasts: who still runs, in which order, and that nobody starts twice.
std::vector<PassCase> PassCases() {
    // Builds the arrange step for the common case of one existing actor doing something in one
    // hook. The returned lambda copies who, hook and f, since it runs long after this call has
    // returned.
    auto act = [](const char* who, char hook, std::function<void(Actor&)> f) {
        return [=](engine::World& w) {
            Actor* a = Find(w, who);
            a->actIn = hook;
            a->actFrame = 2;  // the first frame of the case (frame 1 started a, b, c)
            a->action = f;
        };
    };
    return {
        {"nothing changes", [](engine::World&) {}, "a.F b.F c.F a.U b.U c.U a.L b.L c.L",
         "a.F b.F c.F a.U b.U c.U a.L b.L c.L"},
        {"added in Start: started and stepped in the fixed pass of the same frame",
         [](engine::World& w) {
             // Spawned while arranging, so its own "E" is cleared from the log before the frame.
             // Its Start then creates e, which misses the start pass already under way but still
             // starts in the fixed pass, just before its own first step: "e.S e.F".
             Actor* d = Spawn(w, "d");
             d->actIn = 'S';
             d->actFrame = 2;
             d->action = [](Actor& self) { Spawn(self.world(), "e"); };
         },
         "d.S e.E a.F b.F c.F d.F e.S e.F a.U b.U c.U d.U e.U a.L b.L c.L d.L e.L",
         "a.F b.F c.F d.F e.F a.U b.U c.U d.U e.U a.L b.L c.L d.L e.L"},
        {"added in FixedUpdate: starts in the Update pass",
         act("b", 'F', [](Actor& s) { Spawn(s.world(), "d"); }),
         "a.F b.F d.E c.F a.U b.U c.U d.S d.U a.L b.L c.L d.L",
         "a.F b.F c.F d.F a.U b.U c.U d.U a.L b.L c.L d.L"},
        {"added in Update: no LateUpdate before its Start next frame",
         act("a", 'U', [](Actor& s) { Spawn(s.world(), "d"); }),
         "a.F b.F c.F a.U d.E b.U c.U a.L b.L c.L",
         "d.S a.F b.F c.F d.F a.U b.U c.U d.U a.L b.L c.L d.L"},
        {"added in LateUpdate: starts next frame",
         act("c", 'L', [](Actor& s) { Spawn(s.world(), "d"); }),
         "a.F b.F c.F a.U b.U c.U a.L b.L c.L d.E",
         "d.S a.F b.F c.F d.F a.U b.U c.U d.U a.L b.L c.L d.L"},
        {"a later one switched off in Update misses the rest of the frame",
         act("a", 'U', [](Actor& s) { Find(s.world(), "c")->SetEnabled(false); }),
         "a.F b.F c.F a.U c.D b.U a.L b.L", "a.F b.F a.U b.U a.L b.L"},
        {"an earlier one switched off in Update misses LateUpdate",
         act("c", 'U', [](Actor& s) { Find(s.world(), "a")->SetEnabled(false); }),
         "a.F b.F c.F a.U b.U c.U a.D b.L c.L", "b.F c.F b.U c.U b.L c.L"},
        {"switched off and on again in the same pass keeps its place",
         act("a", 'F',
             [](Actor& s) {
                 // Both switches happen during a's turn, so c logs "c.D c.E" at once and is on
                 // again when its own turn comes. It still steps after b, as before.
                 Actor* c = Find(s.world(), "c");
                 c->SetEnabled(false);
                 c->SetEnabled(true);
             }),
         "a.F c.D c.E b.F c.F a.U b.U c.U a.L b.L c.L", "a.F b.F c.F a.U b.U c.U a.L b.L c.L"},
        {"object switched off in FixedUpdate, back on in Update after its turn",
         act("b", 'F',
             [](Actor& s) {
                 // The object is kept by pointer so that the second action can switch it on
                 // without looking it up again.
                 engine::GameObject* c = Find(s.world(), "c")->gameObject();
                 c->SetActive(false);
                 Actor* a = Find(s.world(), "a");
                 a->actIn = 'U';
                 a->actFrame = 2;
                 // Given to a during b's FixedUpdate, so it fires in a's Update of the same frame.
                 // c has lost its fixed step by then, but it is on again before its place in the
                 // Update pass and gets both Update and LateUpdate.
                 a->action = [c](Actor&) { c->SetActive(true); };
             }),
         "a.F b.F c.D a.U c.E b.U c.U a.L b.L c.L", "a.F b.F c.F a.U b.U c.U a.L b.L c.L"},
        {"object destroyed in Update works until the flush",
         act("a", 'U', [](Actor& s) { s.world().Destroy(Find(s.world(), "b")->gameObject()); }),
         "a.F b.F c.F a.U b.U c.U a.L b.L c.L b.D b.X", "a.F c.F a.U c.U a.L c.L"},
        {"component destroyed in FixedUpdate is skipped at once",
         act("a", 'F', [](Actor& s) { s.world().Destroy(Find(s.world(), "c")); }),
         "a.F b.F a.U b.U a.L b.L c.D c.X", "a.F b.F a.U b.U a.L b.L"},
        {"destroyed and re-added on the same object in Update: the new one comes last",
         act("a", 'U',
             [](Actor& s) {
                 // The old component gets no more turns once destroyed, but its "b.D b.X" come
                 // only at the flush. That is why b can still be used on the next line to reach
                 // its object.
                 Actor* b = Find(s.world(), "b");
                 s.world().Destroy(b);
                 // The new component logs "b.E" at once and starts in the next frame. Passes
                 // follow the order in which components were created, not the place of their
                 // object, so it now runs after c.
                 b->gameObject()->AddComponent<Actor>();
             }),
         "a.F b.F c.F a.U b.E c.U a.L c.L b.D b.X", "b.S a.F c.F b.F a.U c.U b.U a.L c.L b.L"},
        {"many added in FixedUpdate while the pass runs",
         act("a", 'F',
             [](Actor& s) {
                 // A large number of additions while a is still in its FixedUpdate: b and c must
                 // still get their turns. Each newcomer logs only "n.S", and its absence from the
                 // second frame shows that it started in the first.
                 for (int i = 0; i < 200; ++i)
                     s.world().CreateObject("n")->AddComponent<StartOnly>();
                 Spawn(s.world(), "d");
             }),
         nullptr, "a.F b.F c.F d.F a.U b.U c.U d.U a.L b.L c.L d.L"},
    };
}

}  // namespace

// Every case gets a fresh world. One frame starts a, b and c, the case is arranged, and the next
// two frames are logged separately.
TEST(PassSafety, ChangesDuringAPassFollowTheFrameRules) {
    for (const PassCase& c : PassCases()) {
        TestWorld w(0.02);
        Spawn(w, "a");
        Spawn(w, "b");
        Spawn(w, "c");
        w.Step();  // a, b, c started
        c.arrange(w);
        // Cleared after arranging, so entries from the warm-up frame and from spawning in arrange
        // are not part of the expected text.
        Log().clear();
        w.Step();
        if (c.frame1) {
            EXPECT_EQ(Log(), c.frame1) << c.what;
        }
        Log().clear();
        w.Step();
        EXPECT_EQ(Log(), c.frame2) << c.what;
    }
}

namespace {

struct StartCase {
    const char* what;
    // Runs its own frames, unlike a pass case, so the log also holds what happens while the
    // objects are being set up.
    std::function<void(engine::World&)> run;
    const char* log;
};

// These cases fix when Start comes: once for each component, in creation order among those
// waiting, and before the component's first step.
std::vector<StartCase> StartCases() {
    return {
        {"Start follows creation order, not the order of switching on",
         [](engine::World& w) {
             // q is older than a but is switched on after it. StartOnly does not log being
             // enabled, so the first sign of q is "q.S", and it stands before "a.S".
             auto* q = w.CreateObject("q")->AddComponent<StartOnly>();
             q->SetEnabled(false);
             auto* a = Spawn(w, "a");
             a->SetEnabled(false);
             a->SetEnabled(true);
             q->SetEnabled(true);
             w.Frame(0.02);
         },
         "a.E a.D a.E q.S a.S a.F a.U a.L"},
        {"an earlier component switched on in Start starts in the fixed pass, in its place",
         [](engine::World& w) {
             auto* q = w.CreateObject("q")->AddComponent<StartOnly>();
             q->SetEnabled(false);
             auto* a = Spawn(w, "a");
             auto* b = Spawn(w, "b");
             a->actIn = 'S';
             // q is older than a, so the start pass has already gone by its place when a's Start
             // switches it on. It is picked up at the beginning of the fixed pass, after "b.S" and
             // before "a.F".
             a->action = [q](Actor&) { q->SetEnabled(true); };
             (void)b;
             w.Frame(0.02);
         },
         "a.E b.E a.S b.S q.S a.F b.F a.U b.U a.L b.L"},
        {"switched on in FixedUpdate by an earlier one: starts and steps in its place",
         [](engine::World& w) {
             auto* a = Spawn(w, "a");
             auto* b = Spawn(w, "b");
             b->SetEnabled(false);
             auto* c = Spawn(w, "c");
             a->actIn = 'F';
             // b is off during the start pass, so c starts before it. Once a switches it on, the
             // running fixed pass reaches b between a and c and gives it Start and FixedUpdate
             // there: "a.F b.E b.S b.F c.F".
             a->action = [b](Actor&) { b->SetEnabled(true); };
             (void)c;
             w.Frame(0.02);
         },
         "a.E b.E b.D c.E a.S c.S a.F b.E b.S b.F c.F a.U b.U c.U a.L b.L c.L"},
        {"switched off in its own Start: no hooks that frame, no second Start later",
         [](engine::World& w) {
             auto* a = Spawn(w, "a");
             Spawn(w, "b");
             a->actIn = 'S';
             a->action = [](Actor& s) { s.SetEnabled(false); };
             w.Frame(0.02);
             // Switching back on logs "a.E" and the hooks resume, but there is no second "a.S": a
             // Start that switched its own component off still counts as done.
             a->SetEnabled(true);
             w.Frame(0.02);
         },
         "a.E b.E a.S a.D b.S b.F b.U b.L a.E a.F b.F a.U b.U a.L b.L"},
        {"destroyed in its own Start: no hooks at all",
         [](engine::World& w) {
             auto* a = Spawn(w, "a");
             Spawn(w, "b");
             a->actIn = 'S';
             // From here on a gets no fixed step, Update or LateUpdate. Its OnDisable and
             // OnDestroy wait for the flush and close the log.
             a->action = [](Actor& s) { s.world().Destroy(&s); };
             w.Frame(0.02);
         },
         "a.E b.E a.S b.S b.F b.U b.L a.D a.X"},
        {"a frame without a fixed step starts newcomers in the Update pass",
         [](engine::World& w) {
             auto* a = Spawn(w, "a");
             a->actIn = 'U';
             a->action = [](Actor& s) { Spawn(s.world(), "d"); };
             // Two frames of 0.005 s add up to 0.01 s, half a fixed step, so no "F" is logged at
             // all. In the second frame d starts in the Update pass after a's turn, directly
             // before its own first Update.
             w.Frame(0.005);
             w.Frame(0.005);
         },
         "a.E a.S a.U d.E a.L d.S a.U d.U a.L d.L"},
        {"inactive object: no Start until it is switched on",
         [](engine::World& w) {
             auto* go = w.CreateObject("a");
             // With the object off, adding the component logs no "E" and the first frame logs
             // nothing. Switching the object on enables the component, and the next frame starts
             // it.
             go->SetActive(false);
             go->AddComponent<Actor>();
             w.Frame(0.02);
             go->SetActive(true);
             w.Frame(0.02);
         },
         "a.E a.S a.F a.U a.L"},
    };
}

}  // namespace

TEST(PassSafety, StartComesOnceInCreationOrderBeforeTheFirstStep) {
    for (const StartCase& c : StartCases()) {
        TestWorld w;
        Log().clear();
        c.run(w);
        EXPECT_EQ(Log(), c.log) << c.what;
    }
}

namespace {

// Overrides a single per-frame hook, so its mask must hold exactly that bit.
struct OnlyUpdate : engine::Component {
    void Update() override { Note(name(), "U"); }
};
// Overrides nothing itself; the hook found in its base class has to count too.
struct InheritsUpdate : OnlyUpdate {};
// Its override is private: the frame cannot see it, so it must count it as there.
class PrivateLate : public engine::Component {
    void LateUpdate() override { Note(name(), "L"); }
};
// Start is not one of the hooks in the mask, so a type with only a Start has an empty one and must
// still be started.
struct NoTicks : engine::Component {
    void Start() override { Note(name(), "S"); }
};
struct OnlyStay : engine::Component {
    void OnTriggerStay2D(engine::Collider2D*) override {}
};

using engine::Component;
// HooksOf works out from the type alone which per-frame hooks it overrides, so these checks fail
// the build and not the run. The base class, with nothing overridden, gives 0.
static_assert(Component::HooksOf<Component>() == 0);
static_assert(Component::HooksOf<NoTicks>() == 0);
static_assert(Component::HooksOf<OnlyUpdate>() == Component::kUpdateHook);
static_assert(Component::HooksOf<InheritsUpdate>() == Component::kUpdateHook);
// Only the LateUpdate bit is required here; the check leaves open whether other bits are set as
// well. A missing bit would mean that the hook is never called.
static_assert(Component::HooksOf<PrivateLate>() & Component::kLateUpdateHook);
// The stay callback alone is enough to set the trigger bit.
static_assert(Component::HooksOf<OnlyStay>() == Component::kTriggerHook);
// Actor also has Start, OnEnable, OnDisable and OnDestroy, and none of them adds a bit.
static_assert(Component::HooksOf<Actor>() ==
              (Component::kFixedUpdateHook | Component::kUpdateHook | Component::kLateUpdateHook));

}  // namespace

TEST(PassSafety, EveryHookATypeHasIsCalledHoweverTheComponentWasMade) {
    TestWorld w(0.02);
    w.CreateObject("u")->AddComponent<OnlyUpdate>();
    w.CreateObject("i")->AddComponent<InheritsUpdate>();
    w.CreateObject("p")->AddComponent<PrivateLate>();
    w.CreateObject("n")->AddComponent<NoTicks>();
    // Handed over already made: the world cannot know its type's hooks and calls them all.
    w.CreateObject("m")->AddComponent(std::unique_ptr<engine::Component>(new InheritsUpdate));
    Log().clear();
    w.Step(2);
    // "n.S" appears only in the first of the two frames, and then both frames read the same. m
    // takes its turn in creation order like the others, although it was handed over as a plain
    // Component.
    EXPECT_EQ(Log(), "n.S u.U i.U m.U p.L u.U i.U m.U p.L");
}
