// The trace file: a write that fails (a full disk) is told once and the game goes on.

#include "app/TraceRecorder.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/prefs/PrefsStore.h"

TEST(TraceRecorder, AFullDiskIsReportedOnceAndTheGameGoesOn) {
    testing_support::TestWorld world;
    engine::PrefsStore prefs;
    testing::internal::CaptureStderr();
    {
        app::TraceRecorder trace(world, prefs, "/dev/full");
        ASSERT_TRUE(trace.ok());
        int heard = 0;
        trace.AddListener([&](const nlohmann::json&) { ++heard; });
        for (int i = 0; i < 5; ++i) engine::Trace::Emit(engine::TraceEvent("report").Int("n", i));
        prefs.SetInt("Play_Game", 1);
        world.Step(3);
        EXPECT_EQ(heard, 6) << "listeners still hear every event";
    }
    std::string err = testing::internal::GetCapturedStderr();
    const std::string told = "Cannot write the trace file /dev/full";
    ASSERT_NE(err.find(told), std::string::npos) << err;
    EXPECT_EQ(err.find(told, err.find(told) + 1), std::string::npos) << "told once: " << err;
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
}

// Without a file and before anyone listens nothing reads the events, so the game builds none;
// the first listener hears from then on, a preference write and the log included.
TEST(TraceRecorder, ListensOnlyOnceSomeoneReads) {
    testing_support::TestWorld world;
    engine::PrefsStore prefs;
    {
        app::TraceRecorder trace(world, prefs, "");
        EXPECT_FALSE(trace.listening());
        EXPECT_FALSE(engine::Trace::enabled());
        std::vector<std::string> heard;
        trace.AddListener([&](const nlohmann::json& e) { heard.push_back(e.value("ev", "")); });
        EXPECT_TRUE(engine::Trace::enabled());
        prefs.SetInt("Play_Game", 1);
        engine::Log::Warning("a line for the trace");
        EXPECT_EQ(heard, (std::vector<std::string>{"pref", "log"}));
    }
    EXPECT_FALSE(engine::Trace::enabled()) << "a recorder gone is no sink";
    {
        app::TraceRecorder file(world, prefs, "/dev/null");
        EXPECT_TRUE(file.listening());
        EXPECT_TRUE(engine::Trace::enabled());
    }
    EXPECT_FALSE(engine::Trace::enabled());
}
