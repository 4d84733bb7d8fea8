// Through the driver, as an outside tool plays: once play has faded the main menu to black,
// a tap where the exit button was drawn does nothing and the waiting room still comes.

#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverSession.h"

using nlohmann::json;
using testing_support::DriverSession;

namespace {

json Tap(DriverSession& s, const json& world) {
    for (const char* action : {"down", "up"}) {
        json a = s.SendJson(
            json{{"cmd", "pointer"}, {"action", action}, {"x", world[0]}, {"y", world[1]}});
        EXPECT_EQ(a["ok"], true) << a.dump();
    }
    return s.SendJson(json{{"cmd", "step"}, {"frames", 2}});
}

json WorldOf(DriverSession& s, const std::string& path) {
    json found = s.SendJson(json{{"cmd", "find"}, {"path", path}});
    EXPECT_EQ(found["ok"], true) << path << ": " << found.dump();
    return found["world"];
}

TEST(CoveredTapDriver, ATapUnderTheOpaqueFadeDoesNotReachTheExitButton) {
    DriverSession s({"--scene", "_0_MAIN_MENU"});
    ASSERT_EQ(s.ready()["scene"], "_0_MAIN_MENU") << s.ready().dump();
    s.SendJson(json{{"cmd", "step"}, {"frames", 90}});  // the menu has faded up
    const json exit = WorldOf(s, "Game/Background/UI/ExitButton");
    const json play = WorldOf(s, "Game/Background/ZezizazButton");
    Tap(s, play);
    // The fade to black takes about 0.75 s and the waiting room is asked for 0.5 s later:
    // 0.95 s after play the menu lies under an opaque panel.
    s.SendJson(json{{"cmd", "step"}, {"frames", 55}});
    json tapped = Tap(s, exit);
    ASSERT_EQ(tapped["ok"], true) << "the game quit: " << tapped.dump();
    json room = s.SendJson(json{{"cmd", "until"},
                                {"ev", "scene"},
                                {"match", {{"name", "_1_CHOOSE_LEVEL"}}},
                                {"maxFrames", 120}});
    EXPECT_EQ(room["matched"], true) << room.dump();
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
}

}  // namespace
