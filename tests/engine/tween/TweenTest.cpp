/*
 * Pins the easing curves and the life of a tween with exact numbers. The ease tests call the curve
 * functions directly; the fixture tests start a tween on an object, then advance a world in fixed
 * 0.02 s frames and read back the transform, the handle and the callback counts. A tween moves
 * when the world steps or when it is killed with completion, so the expected values follow from
 * the number of steps taken since it was started.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
    // Zero asks for the exact value, used where a curve has to land on its end without rounding.
    float tolerance;
};

// OutBack peaks near t = 0.58 at about 1.1, and InBack mirrors it at 0.42. OutExpo still gives
// 0.99902 just before the end, so its value of 1 at t = 1 has to be set apart from the formula.
// The inputs 2 and -1 show that t is clamped to 0..1 first.
TEST(EaseTest, CurvesMatchTheirFormulas) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f, 1e-6f},      {Ease::OutQuad, 0.5f, 0.75f, 1e-6f},
        {Ease::OutBack, 0.58f, 1.1000f, 1e-4f}, {Ease::InBack, 0.42f, -0.1000f, 1e-4f},
        {Ease::OutExpo, 1.0f, 1.0f, 0.0f},      {Ease::OutExpo, 0.999f, 0.99902f, 1e-5f},
        {Ease::InQuad, 0.5f, 0.25f, 1e-6f},     {Ease::OutBack, 2.0f, 1.0f, 0.0f},
        {Ease::InBack, -1.0f, 0.0f, 0.0f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, c.tolerance)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// The start may carry a rounding residue from the back curves' constants. The end may not: the
// tween tests compare final positions and scales with ==.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyOnOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack,
                   Ease::OutBack, Ease::OutExpo}) {
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
    }
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_FALSE(EaseFromName("Bouncy").has_value());
}

class TweenTest : public ::testing::Test {
  protected:
    // Declaration order matters: the object is created in the world, and the transform is taken
    // from the object.
    TestWorld world{0.02};
    GameObject* go = world.CreateObject("Popup");
    Transform* t = go->transform();
};

// 0.25 s is 12.5 frames, so the tween ends in the 13th. The other 7 of the 20 steps would expose a
// second completion or a value that drifts off the target.
TEST_F(TweenTest, OutBackOvershootsThenEndsExactlyOnTargetAndCompletesOnce) {
    t->SetLocalScale(Vector3::zero());
    int completed = 0;
    Tweens::Scale(t, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([&] { ++completed; });
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        world.Step();
        peak = std::max(peak, t->localScale().x);
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_EQ(t->localScale().x, 1.0f);  // exactly, not approximately
    EXPECT_EQ(t->localScale().z, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheTweenEndsOnItsDuration) {
    Tween tw = Tweens::LocalMove(t, {10, 0, 0}, 0.1f);
    world.Step(2);  // 0.04 s: t = 0.4
    // OutQuad is 1 - (1 - t)^2, so t = 0.4 gives 0.64 and x = 6.4. A linear tween would be at 4.
    EXPECT_NEAR(t->localPosition().x, 10 * (1 - 0.6f * 0.6f), 1e-4f);
    world.Step(2);
    EXPECT_TRUE(tw.IsActive());
    world.Step();  // 0.1 s
    EXPECT_EQ(t->localPosition().x, 10.0f);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
}

// Five steps are 0.1 s of 0.2 s, so the linear move stands at 5. The second Kill has to do
// nothing, or OnKill would count 2.
TEST_F(TweenTest, KilledTweenStopsInPlaceAndNeverCompletes) {
    int completed = 0, killed = 0;
    Tween tw = Tweens::LocalMove(t, {10, 0, 0}, 0.2f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] { ++completed; })
                   .OnKill([&] { ++killed; });
    world.Step(5);
    float stopped = t->localPosition().x;
    EXPECT_NEAR(stopped, 5.0f, 1e-4f);
    tw.Kill();
    tw.Kill();
    world.Step(20);
    EXPECT_EQ(t->localPosition().x, stopped);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletes) {
    int completed = 0;
    Tween tw = Tweens::LocalMove(t, {4, 2, 0}, 1.0f).OnComplete([&] { ++completed; });
    world.Step();
    tw.Kill(true);
    EXPECT_EQ(t->localPosition(), Vector3(4, 2, 0));
    // 1.2 s, longer than the tween's own duration, so a completion fired again at its natural end
    // would be counted.
    world.Step(60);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetKillsAllItsTweens) {
    Tween a = Tweens::Scale(t, 2.0f, 1.0f);
    Tween b = Tweens::LocalMove(t, {1, 1, 0}, 1.0f);
    Tween other = Tweens::Scale(world.CreateObject("Other")->transform(), 2.0f, 1.0f);
    Tweens::Kill(world, t);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    int started = 0;
    Tweens::LocalMove(t, {10, 0, 0}, 0.1f).SetEase(Ease::Linear).SetDelay(0.1f).OnStart([&] {
        ++started;
    });
    world.Step(3);  // 0.06 s: waiting
    EXPECT_EQ(started, 0);
    // Moved during the delay to tell the two readings apart: with a start value taken at creation,
    // x would be 6.0 at the last check instead of 8.4.
    t->SetLocalPosition({6, 0, 0});
    world.Step(2);  // 0.1 s: delay over, starts from 6
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(t->localPosition().x, 6.0f, 1e-4f);
    world.Step(3);  // 0.06 s into the tween
    EXPECT_NEAR(t->localPosition().x, 6.0f + 4.0f * 0.6f, 1e-4f);
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsDroppedWithoutCallbacks) {
    int calls = 0;
    Tween tw = Tweens::Scale(t, 2.0f, 0.5f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    world.Step();
    world.Destroy(go);
    // 0.8 s runs past the 0.5 s duration, so a completion that was merely postponed would show up
    // too.
    world.Step(40);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.Service<TweenRunner>().CountTarget(t), 0);
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheFrameGoesOn) {
    ScopedLogCapture log;
    // The tween ends in the first step, where the callback throws. The second step shows that the
    // world still runs afterwards.
    Tweens::Scale(t, 2.0f, 0.02f).OnComplete([] { throw std::runtime_error("boom"); });
    world.Step(2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(t->localScale().x, 2.0f);
}

TEST_F(TweenTest, TweenStartedFromACompletionRunsFromTheNextFrame) {
    Tween second;
    Tweens::LocalMoveY(t, 1.0f, 0.02f).OnComplete([&] {
        second = Tweens::Scale(t, 3.0f, 0.04f).SetEase(Ease::Linear);
    });
    world.Step();
    EXPECT_EQ(t->localPosition().y, 1.0f);
    // A tween added while the others are being advanced must wait its turn. Advanced in the same
    // frame, it would already be halfway, at 2.
    EXPECT_EQ(t->localScale().x, 1.0f);
    world.Step();
    EXPECT_NEAR(t->localScale().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweenIgnoresTheTimeScale) {
    world.mutableTime().timeScale = 0;
    Tween scaled = Tweens::LocalMoveY(t, 5.0f, 0.1f);
    Tween unscaled = Tweens::Scale(t, 2.0f, 0.1f).SetUnscaled(true);
    // 0.2 s of real time, twice both durations. The scaled tween gets no time at all and stays
    // active at its start.
    world.Step(10);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(t->localScale().x, 2.0f);
}

}  // namespace
