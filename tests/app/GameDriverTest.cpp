// The driver's buffer of trace events between two "events": bounded, the oldest dropped, and
// the next answer after a loss says how many were lost.

#include "app/GameDriver.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/FrameRunner.h"
#include "app/TraceRecorder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PrefsStore.h"

namespace {

// A busy scene: a hundred numbered events a frame.
class Chatter : public engine::Component {
  public:
    void Update() override {
        for (int i = 0; i < 100; ++i)
            engine::Trace::Emit(engine::TraceEvent("report").Int("n", n++));
    }
    int64_t n = 0;
};

TEST(GameDriver, EventsWaitInABoundedBufferAndTheNextAnswerTellsWhatWasDropped) {
    testing_support::TestWorld world;
    engine::PrefsStore prefs;
    app::TraceRecorder trace(world, prefs, "");
    app::FrameRunner runner(world, 1.0 / 60.0);
    app::GameDriver driver(world, trace, runner);
    auto* chatter = world.CreateObject("Chatter")->AddComponent<Chatter>();

    // Within the buffer: nothing is lost, nothing is told.
    nlohmann::json step = driver.HandleLine(R"({"cmd":"step","frames":50})");
    EXPECT_EQ(step["ok"], true);
    EXPECT_FALSE(step.contains("eventsDropped"));
    nlohmann::json events = driver.HandleLine(R"({"cmd":"events"})");
    EXPECT_EQ(events["events"].size(), 5000u);
    EXPECT_FALSE(events.contains("eventsDropped"));

    // A session that never reads: the buffer stays at its bound, the oldest go.
    const long frames = 3 * app::GameDriver::kMaxPendingEvents / 100;
    step = driver.HandleLine(R"({"cmd":"step","frames":)" + std::to_string(frames) + "}");
    ASSERT_TRUE(step.contains("eventsDropped"));
    EXPECT_EQ(step["eventsDropped"], 2 * app::GameDriver::kMaxPendingEvents);
    EXPECT_FALSE(driver.HandleLine(R"({"cmd":"state"})").contains("eventsDropped")) << "told once";
    events = driver.HandleLine(R"({"cmd":"events"})");
    ASSERT_EQ(events["events"].size(), app::GameDriver::kMaxPendingEvents);
    const int64_t last = chatter->n - 1;
    EXPECT_EQ(events["events"].back()["n"], last);
    EXPECT_EQ(events["events"].front()["n"],
              last - static_cast<int64_t>(app::GameDriver::kMaxPendingEvents) + 1);

    // "until" still sees the events of each frame it runs.
    nlohmann::json until = driver.HandleLine(R"({"cmd":"until","ev":"report","match":{"n":)" +
                                             std::to_string(chatter->n + 250) + "}}");
    EXPECT_EQ(until["matched"], true);
}

}  // namespace
