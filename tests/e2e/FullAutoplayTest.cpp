// A whole round from the start scene, played from outside: loading screen, waiting room, every
// animal to its end panel and back to the waiting room; with the services running as in the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/GameRun.h"
#include "game/services/SentData.h"

namespace {

using nlohmann::json;

// What one finished round left behind, read into memory in full so that the tests can look at it
// after the player's folder is gone.
struct Round {
    int exitCode = -1;
    std::string out;
    std::vector<json> trace;
    std::vector<json> analytics;    // the analytics service's file in the player's folder
    std::vector<json> attribution;  // and the attribution service's
};

// The trace and the player's data share one temporary folder, so a single removal clears both. The
// three files have to be parsed before that removal.
Round PlayRound() {
    auto dir = testing_support::MakeTempDir("round");
    std::string trace = (dir / "t.jsonl").string();
    // The closing true keeps standard error out of the collected output, so the summary lines are
    // searched in standard output alone.
    auto run = testing_support::RunGame(
        "--headless --autoplay --seconds 800 --trace " + trace + " --data-dir " + dir.string(),
        true);
    // Filled by position: the order here must follow the order of the members in Round. A missing
    // file reads as an empty list, not as a failure, so the tests check for emptiness themselves.
    Round r{run.exitCode, run.out, testing_support::ReadJsonLines(trace),
            testing_support::ReadJsonLines(dir / "analytics_events.jsonl"),
            testing_support::ReadJsonLines(dir / "attribution_revenue.jsonl")};
    std::filesystem::remove_all(dir);
    return r;
}

// One round is played before the first test and shared by the whole suite, because it is far too
// long to repeat per test. Tests reach it through a const reference and so cannot disturb one
// another.
class FullAutoplay : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { round_ = new Round(PlayRound()); }
    static void TearDownTestSuite() {
        delete round_;
        round_ = nullptr;
    }
    static const Round& round() { return *round_; }
    // Index of the first event of that kind at or after from, or the trace's size when there is
    // none. An empty key accepts any event of the kind. A search that starts at the size returns
    // the size again, so nested calls pass "not found" along.
    static size_t First(const std::string& ev, const std::string& key = "",
                        const json& value = nullptr, size_t from = 0) {
        for (size_t i = from; i < round().trace.size(); ++i) {
            const json& e = round().trace[i];
            if (e.value("ev", "") != ev) continue;
            if (key.empty() || (e.contains(key) && e[key] == value)) return i;
        }
        return round().trace.size();
    }

  private:
    static Round* round_;
};

Round* FullAutoplay::round_ = nullptr;

TEST_F(FullAutoplay, LoadingScreenWaitingRoomEveryAnimalAndBack) {
    // Exit code 0 also shows that the round ended by itself: a run that uses up its seconds exits
    // with 1.
    EXPECT_EQ(round().exitCode, 0) << round().out;
    EXPECT_NE(round().out.find("crocodile: completed in "), std::string::npos) << round().out;
    EXPECT_NE(round().out.find("hippo: completed in "), std::string::npos) << round().out;
    EXPECT_NE(round().out.find("lion: completed in "), std::string::npos) << round().out;
    EXPECT_NE(round().out.find("gorilla: completed in "), std::string::npos) << round().out;
    std::vector<std::string> scenes;
    for (const json& e : round().trace)
        if (e["ev"] == "scene") scenes.push_back(e["name"]);
    // The whole list is compared, so an extra, missing or repeated scene load fails too. It also
    // fixes the order in which the autoplay visits the animals.
    EXPECT_EQ(scenes, (std::vector<std::string>{"LOADING", "_1_CHOOSE_LEVEL", "CROCODILE_SCENE",
                                                "_1_CHOOSE_LEVEL", "GORILLA_SCENE",
                                                "_1_CHOOSE_LEVEL", "HIPPO_SCENE", "_1_CHOOSE_LEVEL",
                                                "LION_SCENE", "_1_CHOOSE_LEVEL"}));
    for (const char* animal : {"CROCODILE_SCENE", "HIPPO_SCENE", "LION_SCENE", "GORILLA_SCENE"}) {
        // The panel search begins at this animal's own scene; from the start of the trace, the
        // crocodile's panel would answer for every animal.
        size_t panel = First("end_panel", "", nullptr, First("scene", "name", animal));
        ASSERT_LT(panel, round().trace.size()) << animal;
        EXPECT_GT(First("scene", "name", "_1_CHOOSE_LEVEL", panel), panel) << animal;
    }
}

TEST_F(FullAutoplay, AWholeRoundWithTheDefaultSettingsLogsNoError) {
    // No fill, a refused consent and the like are everyday outcomes: warnings at most.
    std::string errors;
    // Error texts are gathered into one string, so a failure prints them all at once.
    for (const json& e : round().trace)
        if (e.value("ev", "") == "log" && e.value("level", "") == "error")
            errors += e.value("text", "") + "\n";
    EXPECT_EQ(errors, "");
}

TEST_F(FullAutoplay, TheLevelAsksForAdsAtEveryPhaseAndPartAndAChildsConfigurationGoesFirst) {
    size_t firstAd = First("ad");
    ASSERT_LT(firstAd, round().trace.size());
    // The first ad event of the trace must be the configuration, ahead of any request or show. The
    // fallbacks below are the wrong answers, so an absent field fails like a wrong one.
    const json& config = round().trace[firstAd];
    EXPECT_EQ(config.value("childDirected", false), true) << config.dump();
    EXPECT_EQ(config.value("underAgeOfConsent", false), true);
    EXPECT_EQ(config.value("maxAdContentRating", ""), "G");
    EXPECT_EQ(config.value("nonPersonalized", false), true);

    struct Level {
        const char* scene;
        int natives;
        const char* why;
    };
    // Each sum is phase advances plus part ends: the hippo's 8 + 5 expects 13 native shows between
    // its scene and its end panel, the gorilla's 5 + 3 expects 8.
    for (Level level : {Level{"HIPPO_SCENE", 8 + 5, "eight phase advances and five part ends"},
                        Level{"CROCODILE_SCENE", 7 + 3, "seven phase advances and three part ends"},
                        Level{"LION_SCENE", 7 + 4, "seven phase advances and four part ends"},
                        Level{"GORILLA_SCENE", 5 + 3, "five phase advances and three part ends"}}) {
        size_t start = First("scene", "name", level.scene);
        size_t panel = First("end_panel", "", nullptr, start);
        int natives = 0;
        for (size_t i = start; i < panel; ++i) {
            const json& e = round().trace[i];
            // The order of the conditions matters: operator[] on a const json needs the key to be
            // there, so op is read only from ad events and type only from shows.
            if (e["ev"] == "ad" && e["op"] == "show" && e["type"] == "Native") ++natives;
        }
        EXPECT_EQ(natives, level.natives) << level.why;
        size_t last = First("phase", "last", true, start);
        ASSERT_LT(last, panel) << level.scene;
        // Looks for any ad event of this type, so the first one after the last phase must itself
        // be the show.
        size_t inter = First("ad", "type", "Interstitial", last);
        EXPECT_LT(inter, panel) << "an interstitial after the last phase of " << level.scene;
        EXPECT_EQ(round().trace[inter]["op"], "show");
    }
}

TEST_F(FullAutoplay, AnalyticsHoldTheRatingAndAdShowsAndNothingThatIdentifies) {
    // With no events the search for identifiers below would pass without having looked at
    // anything.
    ASSERT_FALSE(round().analytics.empty());
    bool rated = false, adShown = false;
    for (const json& e : round().analytics) {
        std::string name = e.value("name", "");
        // Plain assignment, so the last rating of the round decides. The rate is compared as the
        // text "5", not as a number.
        if (name == "rate_game") rated = e["params"].value("rate", "") == "5";
        if (name.rfind("ad_", 0) == 0 && name.find("_show") != std::string::npos) adShown = true;
        // The event is searched as text, keys and values alike, and a fragment is enough: a key
        // such as device_model would fail on "device".
        std::string text = e.dump();
        for (const char* id :
             {"advertising", "idfa", "gaid", "android_id", "device", "user_id", "token", "imei"})
            EXPECT_EQ(text.find(id), std::string::npos) << id << " in " << text;
    }
    EXPECT_TRUE(rated) << "five stars from the rating prompt";
    EXPECT_TRUE(adShown);
}

// The privacy page's list (the list the code sends from) against what the whole round, every
// service on, wrote: every event written is on the list, and every line of the list was sent.
TEST_F(FullAutoplay, ThePrivacyPageNamesExactlyWhatTheRoundSent) {
    using game::services::SentData;
    // A set, since only which names were sent matters, not how often.
    std::set<std::string> written;
    for (const json& e : round().analytics) written.insert(e.value("name", ""));
    ASSERT_FALSE(written.empty());
    // First direction: nothing was sent that the list leaves out. The loop over the items below
    // checks the other direction.
    for (const std::string& name : written)
        EXPECT_TRUE(SentData::Lists(name)) << name << " was sent but the privacy page omits it";
    bool subscribed = false;
    // The subscription is recognised by its log line in the trace, so rewording that message
    // breaks this check.
    for (const json& e : round().trace)
        subscribed = subscribed || (e.value("ev", "") == "log" &&
                                    e.value("text", "").find("Subscribed to topic /topics/all") !=
                                        std::string::npos);
    for (const SentData::Item& item : SentData::Items()) {
        SCOPED_TRACE(item.words);
        switch (item.channel) {
            case SentData::Channel::Analytics: {
                bool sent = false;
                // An item may cover several event names; one of them sent during the round is
                // enough.
                for (const char* name : item.events) sent = sent || written.count(name);
                EXPECT_TRUE(sent) << "on the page, never sent in a round";
                break;
            }
            case SentData::Channel::Attribution:
                EXPECT_FALSE(round().attribution.empty()) << "no earnings record in a round";
                break;
            case SentData::Channel::Messaging:
                EXPECT_TRUE(subscribed) << "no topic subscription in a round";
                break;
        }
    }
    // The four native views' events go out without parameters; the others with the ad's name.
    for (const json& e : round().analytics) {
        const std::string name = e.value("name", "");
        // The longer prefix is tested first, because ad_native_ names also begin with ad_ and
        // would otherwise be required to carry a name.
        if (name.rfind("ad_native_", 0) == 0) {
            EXPECT_TRUE(e["params"].empty()) << e.dump();
        } else if (name.rfind("ad_", 0) == 0) {
            EXPECT_TRUE(e["params"].contains("name")) << e.dump();
        }
    }
}

}  // namespace
