// Fixed steps from accumulated time, and when routines resume.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Time.h"

using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

// Checks when work happens inside a frame, by giving the world a fixed frame length and counting
// what ran. StepCounter shows how many fixed steps a frame made, and Waiter holds routines that a
// test starts by hand and that leave times, ticks or journal entries behind. StartRoutine runs a
// routine up to its first co_await at once, so expected counts include one step made before any
// frame. The journal is shared by the whole program, so a test clears it before the part it
// compares.
class StepCounter : public engine::Component {
  public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// Routines a test drives; each notes when it resumed.
class Waiter : public engine::Component {
  public:
    engine::Routine WaitOneSecond() {
        startedFrame = engine::Time::frameCount();
        startedAt = engine::Time::timeAsDouble();
        co_await engine::WaitSeconds{1.0f};
        resumedFrame = engine::Time::frameCount();
        resumedAt = engine::Time::timeAsDouble();
    }
    engine::Routine AtEndOfFrame() {
        Recorder::Journal().push_back("first step");
        co_await engine::EndOfFrame{};
        Recorder::Journal().push_back("end of frame");
    }
    engine::Routine Forever() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    void LateUpdate() override { Recorder::Journal().push_back("LateUpdate"); }

    uint64_t startedFrame = 0, resumedFrame = 0;
    // A negative resumedAt means that the routine has not resumed yet; the waiting loop below
    // relies on it.
    double startedAt = 0, resumedAt = -1;
    int ticks = 0;
};

}  // namespace

TEST(Frame, FixedStepsComeFromAccumulatedTime) {
    struct Case {
        double dt;
        // The counts fit a fixed step of 0.02 s with the rest carried over: 0.05 s gives 2 steps
        // and leaves 0.01, then 0.06 gives 3 and leaves nothing. In the 1.0 row three clamped
        // frames fall just short of a full second, so they make 49 steps and not 50.
        std::vector<int> stepsPerFrame;
    } cases[] = {
        {0.05, {2, 3, 2, 3}},
        {1.0 / 60.0, {0, 1, 1, 1, 1, 1}},
        {1.0, {16, 17, 16}},  // a hitch counts as 1/3 s
        {0.0, {0, 0}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that no rest of accumulated time is carried into the next.
        TestWorld w(c.dt);
        auto* counter = w.CreateObject("c")->AddComponent<StepCounter>();
        std::vector<int> got;
        for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
            int before = counter->steps;
            w.Step();
            got.push_back(counter->steps - before);
        }
        EXPECT_EQ(got, c.stepsPerFrame) << "dt " << c.dt;
    }
}

TEST(Frame, WaitSecondsResumesOnTheFirstFrameOneSecondLater) {
    TestWorld w(1.0 / 60.0);
    auto* waiter = w.CreateObject("w")->AddComponent<Waiter>();
    w.Step(5);
    waiter->StartRoutine(waiter->WaitOneSecond());
    int frames = 0;
    // The limit of 200 ends the loop if the routine never resumes. The check inside catches a late
    // resume, the one after the loop an early one.
    while (waiter->resumedAt < 0 && frames < 200) {
        w.Step();
        ++frames;
        if (waiter->resumedAt < 0) {
            EXPECT_LT(engine::Time::timeAsDouble() - waiter->startedAt, 1.0)
                << "a second had passed at frame " << frames << " but it did not resume";
        }
    }
    EXPECT_GE(waiter->resumedAt - waiter->startedAt, 1.0);
    EXPECT_EQ(frames, 60);
}

TEST(Frame, EndOfFrameRoutinesRunAfterLateUpdate) {
    TestWorld w;
    auto* waiter = w.CreateObject("w")->AddComponent<Waiter>();
    // Gets the first frame, with its own LateUpdate entry, out of the way before the journal is
    // cleared.
    w.Step();
    Recorder::Journal().clear();
    waiter->StartRoutine(waiter->AtEndOfFrame());
    w.Step();
    EXPECT_EQ(Recorder::Journal(),
              (std::vector<std::string>{"first step", "LateUpdate", "end of frame"}));
}

TEST(Frame, RoutinesStopWithDeactivationButNotWithDisabling) {
    TestWorld w;
    auto* go = w.CreateObject("w");
    auto* waiter = go->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Forever());
    EXPECT_EQ(waiter->ticks, 1) << "the first step runs at once";
    w.Step(2);
    EXPECT_EQ(waiter->ticks, 3);
    waiter->SetEnabled(false);
    w.Step();
    EXPECT_EQ(waiter->ticks, 4);
    // Switched off and on with no frame between: the routine is dropped at once, and activation
    // does not bring it back.
    go->SetActive(false);
    go->SetActive(true);
    w.Step(3);
    EXPECT_EQ(waiter->ticks, 4);
    EXPECT_EQ(w.routines().count(), 0u);
}

TEST(Frame, StoppedRoutineNeverResumes) {
    TestWorld w;
    auto* waiter = w.CreateObject("w")->AddComponent<Waiter>();
    auto h = waiter->StartRoutine(waiter->Forever());
    w.Step();
    waiter->StopRoutine(h);
    w.Step(3);
    // One tick from StartRoutine and one from the single frame before the stop.
    EXPECT_EQ(waiter->ticks, 2);
    EXPECT_FALSE(h);
}

TEST(Frame, KeptAliveObjectKeepsComponentsAndRoutinesAcrossALoad) {
    TestWorld w;
    ASSERT_TRUE(w.LoadSceneFromJson("A", R"({"objects":[{"name":"Application"},{"name":"x"}]})"));
    auto* app = w.Find("Application");
    auto* waiter = app->AddComponent<Waiter>();
    w.DontDestroyOnLoad(app);
    waiter->StartRoutine(waiter->Forever());
    w.Step();
    ASSERT_TRUE(w.LoadSceneFromJson("B", R"({"objects":[{"name":"y"}]})"));
    w.Step(2);
    EXPECT_EQ(w.Find("Application"), app);
    EXPECT_EQ(app->GetComponent<Waiter>(), waiter);
    // One tick at the start, one frame before the load and two after it; the load itself adds
    // none.
    EXPECT_EQ(waiter->ticks, 4);
    EXPECT_EQ(w.Find("x"), nullptr);
    EXPECT_NE(w.Find("y"), nullptr);
}
