// The grown-ups' switches as a parent meets them: set in an earlier run (stored in the
// player's data folder), a whole autoplay round honours them from its first frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"
#include "e2e/TempDir.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using nlohmann::json;
using testing_support::TempDir;

struct Round {
    testing_support::GameRun run;
    std::vector<json> trace;
};

// A whole round from the first scene, every animal through the autoplay.
Round PlayRound(const TempDir& dir, const std::string& length = "--autoplay --seconds 800") {
    std::string trace = dir / "t.jsonl";
    std::filesystem::remove(trace);
    Round r;
    r.run = testing_support::RunGame(
        "--headless " + length + " --trace " + trace + " --data-dir " + dir.string(), true);
    r.trace = testing_support::ReadJsonLines(trace);
    return r;
}

size_t Count(const Round& r, const char* ev) {
    size_t n = 0;
    for (const json& e : r.trace) n += e.value("ev", "") == ev;
    return n;
}

// Log lines of the round that hold the text.
size_t LogLines(const Round& r, const std::string& text) {
    size_t n = 0;
    for (const json& e : r.trace)
        n += e.value("ev", "") == "log" && e.value("text", "").find(text) != std::string::npos;
    return n;
}

void Store(const TempDir& dir, const char* key, int value) {
    engine::PrefsStore(dir.path()).SetInt(key, value);
}

void ExpectWholeRound(const Round& r) {
    EXPECT_EQ(r.run.exitCode, 0) << r.run.out;
    for (const char* animal : {"crocodile", "hippo", "lion", "gorilla"})
        EXPECT_NE(r.run.out.find(std::string(animal) + ": completed in "), std::string::npos)
            << animal;
}

TEST(ParentSwitches, SoundAndMusicOffStoredBeforeStartSilenceAWholeRoundAndMusicComesBack) {
    TempDir dir("sound-off");
    Store(dir, "sound_on", 0);
    Store(dir, "music_on", 0);
    Round silent = PlayRound(dir);
    ExpectWholeRound(silent);
    EXPECT_EQ(Count(silent, "sound"), 0u);
    EXPECT_EQ(Count(silent, "music"), 0u);
    EXPECT_GT(Count(silent, "scene"), 8u) << "the round went through its scenes";

    // Music switched on again: the next start has music, and still no sound.
    Store(dir, "music_on", 1);
    Round music = PlayRound(dir, "--seconds 12");
    EXPECT_EQ(music.run.exitCode, 0) << music.run.out;
    EXPECT_GT(Count(music, "music"), 0u);
    EXPECT_EQ(Count(music, "sound"), 0u);
}

TEST(ParentSwitches, AnalyticsOffStoredBeforeStartAddsNoLineToTheServicesFilesInAWholeRound) {
    TempDir dir("analytics-off");
    Round shared = PlayRound(dir);  // an earlier round with sharing on
    ExpectWholeRound(shared);
    const size_t events = testing_support::ReadJsonLines(dir / "analytics_events.jsonl").size();
    const size_t revenue = testing_support::ReadJsonLines(dir / "attribution_revenue.jsonl").size();
    ASSERT_GT(events, 0u);
    ASSERT_GT(revenue, 0u);

    Store(dir, "analytics_on", 0);
    Round r = PlayRound(dir);
    ExpectWholeRound(r);
    EXPECT_EQ(testing_support::ReadJsonLines(dir / "analytics_events.jsonl").size(), events);
    EXPECT_EQ(testing_support::ReadJsonLines(dir / "attribution_revenue.jsonl").size(), revenue);
    EXPECT_EQ(Count(r, "analytics"), 0u) << "nothing sent or queued";
    EXPECT_GT(Count(r, "ad"), 0u) << "the ads themselves still run";
    // No messaging either: no token asked for, no topic.
    EXPECT_EQ(LogLines(r, "token"), 0u);
    EXPECT_EQ(LogLines(r, "topic"), 0u);
    EXPECT_EQ(LogLines(shared, "Subscribed to topic /topics/all"), 1u) << "the earlier round";
    EXPECT_EQ(LogLines(shared, "registration token received"), 1u);
}

}  // namespace
