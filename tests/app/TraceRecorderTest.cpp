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
