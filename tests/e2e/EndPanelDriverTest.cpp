// A child's round through the driver, as an outside tool plays it: the autoplay treats the
// hippo, and at the end panel the tester presses what a child would.

#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverSession.h"

using nlohmann::json;
using testing_support::DriverSession;

namespace {

json Find(DriverSession& s, const std::string& path) {
    json found = s.SendJson(json{{"cmd", "find"}, {"path", path}});
    EXPECT_EQ(found["ok"], true) << path << ": " << found.dump();
    return found;
}

void Tap(DriverSession& s, const json& at, const char* space) {
    for (const char* action : {"down", "up"})
        EXPECT_EQ(s.SendJson(json{{"cmd", "pointer"},
                                  {"action", action},
                                  {"space", space},
                                  {"x", at[0]},
                                  {"y", at[1]}})["ok"],
                  true);
}

json UntilRoom(DriverSession& s, int frames) {
    return s.SendJson(json{{"cmd", "until"},
                           {"ev", "scene"},
                           {"match", {{"name", "_1_CHOOSE_LEVEL"}}},
                           {"maxFrames", frames}});
}

TEST(EndPanelDriver, TheHiddenBackButtonTakesNoTapAndThePanelsButtonLeavesAtOnce) {
    DriverSession s({"--autoplay", "--scene", "HIPPO_SCENE"});
    json panel = s.SendJson(json{{"cmd", "until"}, {"ev", "end_panel"}, {"maxFrames", 12000}});
    ASSERT_EQ(panel["matched"], true) << panel.dump();

    // The back button's corner while the panel shows: hidden, so the tap does nothing.
    const json back = Find(s, "Game/BackButtonHolder/but_Back");
    Tap(s, back["world"], "scene");
    EXPECT_EQ(UntilRoom(s, 60)["matched"], false) << "the hidden back button left the level";

    // 6 s after the panel opened its button is pressed: the waiting room comes at once, not
    // when the panel would have left by itself at 15 s.
    s.SendJson(json{{"cmd", "step"}, {"frames", 300}});
    const json button = Find(s, "Canvas/EndPanel/Panel/Button");
    ASSERT_TRUE(button.contains("screen")) << "the panel's button is not drawn: " << button.dump();
    Tap(s, button["screen"], "screen");
    EXPECT_EQ(UntilRoom(s, 60)["matched"], true) << "the panel's button did not leave";
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
}

}  // namespace
