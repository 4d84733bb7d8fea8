// The parent gate played through the driver as a tester would: the site button asks, the
// question's words are read with "find", and the keys are tapped where they are drawn.

#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverSession.h"
#include "e2e/GateAnswer.h"
#include "e2e/TempDir.h"

using nlohmann::json;
using testing_support::DriverSession;

namespace {

// Waits here are counted in frames, 60 to a second: 120 frames are 2 s, 40 are about 0.67 s.
void Step(DriverSession& s, int frames) {
    EXPECT_EQ(s.SendJson(json{{"cmd", "step"}, {"frames", frames}})["ok"], true);
}

// Takes the "world" position of a find answer and sends no "space", unlike TapScreen, which sends
// the drawn position marked as "screen".
void TapScene(DriverSession& s, const json& at) {
    for (const char* action : {"down", "up"}) {
        EXPECT_EQ(s.SendJson(json{
                      {"cmd", "pointer"}, {"action", action}, {"x", at[0]}, {"y", at[1]}})["ok"],
                  true);
        // Two frames pass after the press and again after the release, so the game sees them in
        // different frames.
        Step(s, 2);
    }
}

// The events since the last call of one kind ("link", "gate").
std::vector<json> Events(DriverSession& s, const std::string& kind, json& all) {
    // Reading takes the whole batch, whatever kind is asked for. The caller gets all of it back
    // through this parameter, because a second call for another kind would no longer find these
    // events.
    all = s.Send(R"({"cmd":"events"})")["events"];
    std::vector<json> out;
    for (const json& e : all)
        if (e["ev"] == kind) out.push_back(e);
    return out;
}

TEST(ParentGateDriver, AWrongDigitOpensNothingAndTheRightDigitsOpenTheSiteOnce) {
    DriverSession s({"--scene", "_0_MAIN_MENU"});
    Step(s, 120);  // the menu fades up
    const json site = s.SendJson({{"cmd", "find"}, {"path", "Game/Background/UI/SiteButton"}});
    ASSERT_EQ(site["ok"], true) << site.dump();
    json all;
    // Throws away what the start-up logged, so the link checks below see only what the taps cause.
    Events(s, "link", all);

    // First try: one wrong key closes the question with nothing opened.
    TapScene(s, site["world"]);
    std::vector<int> digits = testing_support::GateDigits(s);
    ASSERT_EQ(digits.size(), 3u);
    // Adding one modulo ten gives a digit that is always wrong and still a key on the pad: 4
    // becomes 5, and 9 wraps to 0.
    testing_support::TapGateKey(s, (digits[0] + 1) % 10);
    Step(s, 40);  // the wrong answer shows for half a second
    EXPECT_TRUE(Events(s, "link", all).empty()) << all.dump();
    EXPECT_TRUE(testing_support::GateDigits(s).empty()) << "the question stayed up";
    bool failed = false;
    // Searches the batch the link check above has just read; calling Events again for "gate" would
    // come too late for the failure.
    for (const json& e : all)
        if (e["ev"] == "gate" && e["op"] == "failed" && e["for"] == "site") failed = true;
    EXPECT_TRUE(failed) << all.dump();

    // Again, answered right: exactly one link, the site's.
    TapScene(s, site["world"]);
    testing_support::AnswerGate(s);
    Step(s, 10);
    std::vector<json> links = Events(s, "link", all);
    ASSERT_EQ(links.size(), 1u) << all.dump();
    // Only the scheme's beginning is checked, so the site's address can change without touching
    // this test.
    EXPECT_NE(links[0].value("url", "").find("http"), std::string::npos) << links[0].dump();
    // The first link was taken out with the last batch, so any link found after these 30 frames is
    // a second one.
    Step(s, 30);
    EXPECT_TRUE(Events(s, "link", all).empty()) << "a second link: " << all.dump();
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(s.Finish(), 0);
}

void TapScreen(DriverSession& s, const std::string& path) {
    const json found = s.SendJson({{"cmd", "find"}, {"path", path}});
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // without the tap.
    ASSERT_TRUE(found.contains("screen")) << path << " is not drawn: " << found.dump();
    for (const char* action : {"down", "up"}) {
        EXPECT_EQ(s.SendJson(json{{"cmd", "pointer"},
                                  {"action", action},
                                  {"space", "screen"},
                                  {"x", found["screen"][0]},
                                  {"y", found["screen"][1]}})["ok"],
                  true);
        Step(s, 2);
    }
}

TEST(ParentGateDriver, TheCornerRestoresAPurchaseTheStoreAccountOwnsOnlyAfterTheAnswer) {
    DriverSession s({"--scene", "_0_MAIN_MENU"});
    Step(s, 120);
    // The store account must own the product before the restore button is tapped, since the
    // restore has only that purchase to find.
    EXPECT_EQ(s.SendJson({{"cmd", "purchase"}, {"owned", "com.zozirar.removeads"}})["ok"], true);

    // Closed unanswered: the corner stays shut.
    TapScreen(s, "Canvas/LockButton");
    TapScreen(s, "ParentGate/Panel/Card/CloseButton");
    // A path that is not found fails here too: a missing "active" reads as null, and null does not
    // equal false.
    EXPECT_EQ(s.SendJson({{"cmd", "find"}, {"path", "GrownUpsCorner/Panel"}})["active"], false);

    TapScreen(s, "Canvas/LockButton");
    testing_support::AnswerGate(s);
    Step(s, 5);
    ASSERT_EQ(s.SendJson({{"cmd", "find"}, {"path", "GrownUpsCorner/Panel"}})["active"], true);
    TapScreen(s, "GrownUpsCorner/Panel/Card/RestoreButton");
    Step(s, 60);
    const json prefs = s.Send(R"({"cmd":"prefs"})")["prefs"];
    // The default of 0 makes a key that was never stored fail like a wrong value.
    EXPECT_EQ(prefs.value("remove_ads", 0), 1) << prefs.dump();
    EXPECT_EQ(
        s.SendJson({{"cmd", "find"}, {"path", "GrownUpsCorner/Panel/Card/butRemoveAds"}})["active"],
        false);
    json all;
    // This is the test's first read of the events, so the count covers the session so far, and a
    // purchase delivered twice would give 2.
    std::vector<json> purchases = Events(s, "purchase", all);
    int delivered = 0;
    for (const json& e : purchases) delivered += e["op"] == "success" ? 1 : 0;
    EXPECT_EQ(delivered, 1) << all.dump();
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(s.Finish(), 0);
}

// An object that is not found counts as inactive here. An EXPECT_FALSE on this therefore means
// something only for a path that has been seen active before, as the lock's clock is below.
bool Active(DriverSession& s, const std::string& path) {
    return s.SendJson({{"cmd", "find"}, {"path", path}}).value("active", false);
}

// Three wrong answers in a row rest the gate for a minute of wall clock; a restart on the same
// player's data keeps the rest, and once the driver's clock has moved past it the lock asks.
TEST(ParentGateDriver, ThreeWrongAnswersRestTheGateForAMinuteAlsoAcrossARestart) {
    // Declared outside the block so that the folder outlives the first session and the second one
    // starts on the same stored data.
    testing_support::TempDir data("gate-rest");
    {
        DriverSession s({"--scene", "_0_MAIN_MENU"}, data.string());
        Step(s, 120);
        for (int i = 0; i < 3; ++i) {
            TapScreen(s, "Canvas/LockButton");
            std::vector<int> digits = testing_support::GateDigits(s);
            // Guards the digits[0] below: without a question the list is empty.
            ASSERT_EQ(digits.size(), 3u) << "answer " << i;
            testing_support::TapGateKey(s, (digits[0] + 1) % 10);
            // The wrong answer has to leave the screen before the lock can be tapped for the next
            // try.
            Step(s, 40);
        }
        TapScreen(s, "Canvas/LockButton");
        EXPECT_TRUE(testing_support::GateDigits(s).empty()) << "the resting gate asked";
        // Both the lock and the site button carry the clock, so one rest covers both ways into the
        // gate.
        EXPECT_TRUE(Active(s, "Canvas/LockButton/Clock"));
        EXPECT_TRUE(Active(s, "Game/Background/UI/SiteButton/Clock"));
        EXPECT_EQ(s.SendJson({{"cmd", "clock"}, {"move", 30}})["ok"], true);
        Step(s, 2);
        TapScreen(s, "Canvas/LockButton");
        EXPECT_TRUE(testing_support::GateDigits(s).empty()) << "asked after half the rest";
        EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
        EXPECT_EQ(s.Finish(), 0);
    }
    DriverSession s({"--scene", "_0_MAIN_MENU"}, data.string());
    Step(s, 120);
    EXPECT_TRUE(Active(s, "Canvas/LockButton/Clock")) << "the restart ended the rest";
    TapScreen(s, "Canvas/LockButton");
    EXPECT_TRUE(testing_support::GateDigits(s).empty()) << "asked after the restart";
    json all;
    bool locked = false;
    // Starting the session anew also starts a new event list, so a "locked" found here comes from
    // the tap after the restart.
    for (const json& e : Events(s, "gate", all)) locked = locked || e["op"] == "locked";
    EXPECT_TRUE(locked) << all.dump();

    // The move is one second longer than the whole rest, and the two frames after it let the game
    // take in the new time before the clock is looked for.
    EXPECT_EQ(s.SendJson({{"cmd", "clock"}, {"move", 61}})["ok"], true);
    Step(s, 2);
    EXPECT_FALSE(Active(s, "Canvas/LockButton/Clock"));
    TapScreen(s, "Canvas/LockButton");
    EXPECT_EQ(testing_support::GateDigits(s).size(), 3u) << "the rest did not end";
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(s.Finish(), 0);
}

}  // namespace
