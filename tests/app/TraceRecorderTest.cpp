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

// A listener hears only the kinds it names, and a kind nobody names is not wanted from the
// game at all; a trace file wants every kind.
TEST(TraceRecorder, ListenersHearOnlyTheKindsTheyName) {
    testing_support::TestWorld world;
    engine::PrefsStore prefs;
    {
        app::TraceRecorder trace(world, prefs, "");
        std::vector<std::string> scenes, phases, everything;
        trace.AddListener({"scene"}, [&](const nlohmann::json& e) { scenes.push_back(e["ev"]); });
        trace.AddListener({"phase", "pref"},
                          [&](const nlohmann::json& e) { phases.push_back(e["ev"]); });
        EXPECT_TRUE(engine::Trace::enabled("scene"));
        EXPECT_TRUE(engine::Trace::enabled("pref"));
        EXPECT_FALSE(engine::Trace::enabled("report"));
        EXPECT_FALSE(engine::Trace::enabled("log"));
        engine::Trace::Emit(engine::TraceEvent("report").Str("type", "DIRT"));
        engine::Trace::Emit(engine::TraceEvent("phase").Int("index", 1));
        engine::Log::Warning("nobody reads the log");
        prefs.SetInt("Play_Game", 1);
        EXPECT_TRUE(scenes.empty());
        EXPECT_EQ(phases, (std::vector<std::string>{"phase", "pref"}));

        trace.AddListener([&](const nlohmann::json& e) { everything.push_back(e["ev"]); });
        EXPECT_TRUE(engine::Trace::enabled("report")) << "a listener of every kind reads reports";
        engine::Trace::Emit(engine::TraceEvent("report").Str("type", "DIRT"));
        EXPECT_EQ(everything, (std::vector<std::string>{"report"}));
        EXPECT_EQ(phases.size(), 2u);
    }
    {
        app::TraceRecorder file(world, prefs, "/dev/null");
        for (const char* ev : {"report", "log", "scene", "pref", "anything"})
            EXPECT_TRUE(engine::Trace::enabled(ev)) << ev;
    }
    EXPECT_FALSE(engine::Trace::enabled("report"));
}
