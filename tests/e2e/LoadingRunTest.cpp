// A run from the first scene: the loading screen hands over to the waiting room between the
// shortest and the longest wait, asking for the opening interstitial on the way; a player who
// paid for no ads goes through at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/GameRun.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using nlohmann::json;

struct LoadingRun {
    std::vector<std::string> scenes;
    double handOver = -1;   // game time the waiting room came
    double openAsked = -1;  // game time the opening interstitial was asked for
};

LoadingRun RunFromTheFirstScene(bool removeAdsStored) {
    auto dir = testing_support::MakeTempDir("loading");
    if (removeAdsStored) engine::PrefsStore(dir).SetInt("remove_ads", 1);
    std::string trace = (dir / "t.jsonl").string();
    auto run = testing_support::RunGame(
        "--headless --seconds 30 --trace " + trace + " --data-dir " + dir.string(), true);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    LoadingRun r;
    for (const json& e : testing_support::ReadJsonLines(trace)) {
        std::string ev = e.value("ev", "");
        if (ev == "scene") {
            r.scenes.push_back(e.value("name", ""));
            if (r.scenes.back() == "_1_CHOOSE_LEVEL" && r.handOver < 0)
                r.handOver = e.value("t", -1.0);
        }
        if (ev == "ad" && e.value("op", "") == "show" && e.value("type", "") == "InterstitialOpen")
            r.openAsked = e.value("t", -1.0);
    }
    std::filesystem::remove_all(dir);
    return r;
}

TEST(LoadingRun, TheLoadingScreenHandsOverToTheWaitingRoom) {
    struct Case {
        const char* what;
        bool removeAdsStored;
        double from, to;
        bool openAsked;
    };
    const Case cases[] = {
        {"the opening interstitial fills within 2 s: at the shortest wait", false, 5.0, 5.1, true},
        {"advertising removed: at once", true, 0.0, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadingRun r = RunFromTheFirstScene(c.removeAdsStored);
        ASSERT_EQ(r.scenes, (std::vector<std::string>{"LOADING", "_1_CHOOSE_LEVEL"}));
        EXPECT_GE(r.handOver, c.from);
        EXPECT_LE(r.handOver, c.to);
        if (c.openAsked) {
            EXPECT_GE(r.openAsked, r.handOver - 0.05);
            EXPECT_LE(r.openAsked, r.handOver);
        } else {
            EXPECT_LT(r.openAsked, 0) << "no opening interstitial is asked for";
        }
    }
}

}  // namespace
