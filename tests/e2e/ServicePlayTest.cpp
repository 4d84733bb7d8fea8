// The outside services played through the driver and seen in the trace: a rewarded ad that
// outlives a connection drop, the game waiting under a full-screen ad or in the background,
// and the wall clock the driver moves.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/DriverSession.h"
#include "e2e/GameRun.h"

using nlohmann::json;
using testing_support::DriverSession;

namespace {

// The answer is kept in a variable because the loop walks an array inside it; looping straight
// over the temporary would leave the reference dangling. Reading also empties the driver's list,
// so each call returns only what is new. An answer without "events" gives an empty list.
std::vector<json> AllEvents(DriverSession& s) {
    json answer = s.Send(R"({"cmd":"events"})");
    std::vector<json> out;
    for (const json& e : answer["events"]) out.push_back(e);
    return out;
}

TEST(ServicePlay, ALockedAnimalsRewardedAdOutlivesAConnectionDrop) {
    DriverSession s({"--scene", "_1_CHOOSE_LEVEL"});
    ASSERT_EQ(s.ready()["ready"], true);
    // With closing by itself switched off, the ad stays up through the drop until closeAd ends it
    // further down.
    EXPECT_EQ(s.Send(R"({"cmd":"adAutoClose","value":false})")["ok"], true);
    s.Send(R"({"cmd":"step","frames":900})");  // the room's intro is over, the ads are loaded
    json gorilla =
        s.Send(R"({"cmd":"find","path":"Game/BackgroundHolder/Room/Characters/Gorilla"})");
    ASSERT_EQ(gorilla["ok"], true);
    // The same object serves for press and release; only its action changes, so both land on the
    // same point.
    json tap{{"cmd", "pointer"}, {"x", gorilla["world"][0]}, {"y", gorilla["world"][1]}};
    tap["action"] = "down";
    s.SendJson(tap);
    s.Send(R"({"cmd":"step","frames":2})");
    tap["action"] = "up";
    s.SendJson(tap);
    s.Send(R"({"cmd":"step","frames":30})");
    // Drops everything up to the ad's opening, so the counts below hold only what happens from the
    // connection drop on.
    AllEvents(s);
    // The drop lasts 120 frames (2 s) and the connection is then back for 300 (5 s), all while the
    // ad is up. An ad replaced or lost on either change would show in the closeAd answer or in the
    // counts.
    s.Send(R"({"cmd":"set","what":"online","value":false})");
    s.Send(R"({"cmd":"step","frames":120})");
    s.Send(R"({"cmd":"set","what":"online","value":true})");
    s.Send(R"({"cmd":"step","frames":300})");
    json closed = s.Send(R"({"cmd":"closeAd","watched":true})");
    ASSERT_EQ(closed["ok"], true) << closed.dump();
    EXPECT_EQ(closed["format"], "rewarded");
    EXPECT_EQ(closed["watched"], true);
    s.Send(R"({"cmd":"step","frames":30})");
    int rewards = 0, closes = 0;
    for (const json& e : AllEvents(s))
        if (e["ev"] == "ad" && e["type"] == "Rewarded") {
            // Each comparison adds 1 when true, so a reward given twice gives 2 and fails as
            // surely as none.
            rewards += e["op"] == "reward";
            closes += e["op"] == "closed";
        }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    // The expected value is itself 0, so the default is -1: a key that was never stored must not
    // pass for it.
    EXPECT_EQ(s.Send(R"({"cmd":"prefs"})")["prefs"].value("GORILLA", -1), 0);
    EXPECT_EQ(s.Send(R"({"cmd":"closeAd"})")["ok"], false) << "nothing shows any more";
    // The folder's path is taken before Finish, and the file is read after it, when the game has
    // ended and writes no more lines.
    std::string dir = s.dataDir();
    EXPECT_EQ(s.Finish(), 0);
    int shows = 0;
    std::ifstream in(std::filesystem::path(dir) / "analytics_events.jsonl");
    // Counts the lines of the one event by name; exactly one means the drop did not make the game
    // report the ad a second time.
    for (std::string line; std::getline(in, line);)
        shows += json::parse(line).value("name", "") == "ad_reward_show";
    EXPECT_EQ(shows, 1);
}

TEST(ServicePlay, TheBackgroundHoldsGameTimeWhileTheClocksRunAndMove) {
    DriverSession s;
    ASSERT_EQ(s.ready()["ready"], true);
    json before = s.Send(R"({"cmd":"clock"})");
    ASSERT_EQ(before["ok"], true);
    // Subtracting the frame clock leaves the wall time at which the run began, however many frames
    // have passed by now.
    EXPECT_NEAR(before["wall"].get<double>() - before["frameClock"].get<double>(), 1767225600.0,
                1e-3)
        << "a headless run starts on a fixed date";
    double t = s.Send(R"({"cmd":"step","frames":10})")["t"];
    s.Send(R"({"cmd":"set","what":"foreground","value":false})");
    json away = s.Send(R"({"cmd":"step","frames":120})");
    // The comparison is exact, as a single frame let through would already add 1/60 s.
    EXPECT_DOUBLE_EQ(away["t"].get<double>(), t) << "game time holds in the background";
    json moved = s.Send(R"({"cmd":"clock","move":40})");
    // The frame clock counts the 10 frames before and the 120 in the background, 130 / 60 = 2.167
    // s, and ignores the move. The wall clock gets both: 40 + 2.167 = 42.167 s.
    EXPECT_NEAR(moved["frameClock"].get<double>() - before["frameClock"].get<double>(), 130 / 60.0,
                1e-3);
    EXPECT_NEAR(moved["wall"].get<double>() - before["wall"].get<double>(), 40 + 130 / 60.0, 1e-3);
    s.Send(R"({"cmd":"set","what":"foreground","value":true})");
    EXPECT_GT(s.Send(R"({"cmd":"step","frames":10})")["t"].get<double>(), t);
    EXPECT_EQ(s.Finish(), 0);
}

TEST(ServicePlay, ServiceCommandsSayWhatTheyCannotDo) {
    DriverSession s;
    struct Case {
        const char* line;
        bool ok;
    };
    // All cases run in one session, so their order matters: the purchase answers are refused while
    // no purchase waits, and come before the line that turns on interactive purchases. The clock
    // cases mark the edge of the range: a move of -1e9 is accepted, one second further is refused.
    // The push data must hold strings, so {"n":1} is refused.
    const Case cases[] = {
        {R"({"cmd":"closeAd","watched":false})", false},
        {R"({"cmd":"purchase","answer":"approve"})", false},
        {R"({"cmd":"purchase","answer":"maybe"})", false},
        {R"({"cmd":"purchase","interactive":true})", true},
        {R"({"cmd":"push","title":"Brush time","body":"Come back!","data":{"room":"hippo"}})",
         true},
        {R"({"cmd":"push","data":{"n":1}})", false},
        {R"({"cmd":"clock","move":"soon"})", false},
        {R"({"cmd":"clock","move":1e308})", false},
        {R"({"cmd":"clock","move":-1000000001})", false},
        {R"({"cmd":"clock","move":-1e9})", true},
        {R"({"cmd":"adAutoClose"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        json answer = s.Send(c.line);
        EXPECT_EQ(answer["ok"], c.ok) << answer.dump();
        // A refusal has to give its reason as text; an accepted command is not checked for one.
        if (!c.ok) {
            EXPECT_TRUE(answer["error"].is_string());
        }
    }
    EXPECT_EQ(s.Finish(), 0);
}

TEST(ServicePlay, TheLevelWaitsUnderTheInterstitialAtItsEnd) {
    auto dir = testing_support::MakeTempDir("ad-pause");
    const std::string trace = (dir / "t.jsonl").string();
    auto run = testing_support::RunGame(
        "--headless --scene HIPPO_SCENE --autoplay --seconds 140 "
        "--seed 3 --trace " +
        trace + " --data-dir " + dir.string());
    auto events = testing_support::ReadJsonLines(trace);
    std::filesystem::remove_all(dir);
    EXPECT_NE(run.out.find("hippo: completed in"), std::string::npos) << run.out;
    // The list's size stands for "not found". A closing counts only once a showing has been seen,
    // and the first of each is kept: with showings at 10 and 40 and closings at 15 and 45, the
    // pair is 10 and 15. If no showing is found, closed keeps the size too, so the one ASSERT
    // below covers both.
    size_t shown = events.size(), closed = events.size();
    for (size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        if (e.value("ev", "") != "ad" || e.value("type", "") != "Interstitial") continue;
        if (e.value("op", "") == "shown" && shown == events.size()) shown = i;
        if (e.value("op", "") == "closed" && shown < events.size() && closed == events.size())
            closed = i;
    }
    ASSERT_LT(closed, events.size()) << "an interstitial shows at the level's end and closes";
    const json& from = events[shown];
    const json& to = events[closed];
    // Five seconds are 300 frames, and 250 leaves some slack. Game time may move by 0.02 s at the
    // most, just over one frame of 1/60 s.
    EXPECT_GE(to["frame"].get<int>() - from["frame"].get<int>(), 250) << "it shows for 5 s";
    EXPECT_LE(to["t"].get<double>() - from["t"].get<double>(), 0.02) << "game time holds";
    // Between showing and closing only these four kinds of event may appear; anything else means
    // the level went on playing under the ad.
    for (size_t i = shown; i < closed; ++i) {
        std::string ev = events[i].value("ev", "");
        EXPECT_TRUE(ev == "ad" || ev == "log" || ev == "sound" || ev == "pref") << events[i].dump();
    }
}

TEST(ServicePlay, WithoutAStartedAdsServiceNoAdIsEverRequested) {
    struct Case {
        const char* name;
        const char* sandbox;
    };
    const Case cases[] = {
        {"consent refused",
         R"({"consent": {"required": true, "allowsAds": false, "formSeconds": 1.0}})"},
        {"the service fails to start",
         R"({"initializationFails": true, "consent": {"required": false}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = testing_support::MakeTempDir("no-consent");
        // The run gets its own copy of the assets, so the settings written over it next leave the
        // source folder as it is.
        std::filesystem::copy(std::filesystem::path(DENTIST_SOURCE_DIR) / "assets", dir / "assets",
                              std::filesystem::copy_options::recursive);
        std::ofstream(dir / "assets" / "config" / "ads_sandbox.json") << c.sandbox;
        // Each line is a time in seconds and the state from then on. The connection comes back at
        // 12 s and at 33 s, well inside the 60 s run, so the check for no loads covers
        // reconnecting as well.
        std::ofstream(dir / "input.txt") << "4 offline\n12 online\n30 offline\n33 online\n";
        const std::string trace = (dir / "t.jsonl").string();
        // The game is started with this process's environment, so the variable must be set before
        // the run. It is cleared right after, or later runs would look for assets in a folder that
        // is deleted.
        setenv("DENTIST_ASSETS", (dir / "assets").c_str(), 1);
        auto run = testing_support::RunGame("--headless --seconds 60 --seed 3 --input " +
                                            (dir / "input.txt").string() + " --trace " + trace +
                                            " --data-dir " + (dir / "data").string());
        unsetenv("DENTIST_ASSETS");
        auto events = testing_support::ReadJsonLines(trace);
        std::filesystem::remove_all(dir);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        int asked = 0, loads = 0;
        for (const json& e : events) {
            if (e.value("ev", "") != "ad") continue;
            asked += e.value("op", "") == "show";
            loads += e.value("op", "") == "load";
        }
        // Without this the zero below would prove nothing: a run that never came to an ad would
        // have no loads either.
        EXPECT_GT(asked, 0) << "the game did ask for ads";
        EXPECT_EQ(loads, 0);
    }
}

}  // namespace
