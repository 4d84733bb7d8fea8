// The full-screen native ad through the driver: after the level's interstitial closes it
// covers the crocodile's level, whose countdown and game time hold under it however long it
// stays; its own countdown runs on, and its close button gives the level back.

#include <gtest/gtest.h>

#include <string>

#include "e2e/DriverSession.h"

using nlohmann::json;
using testing_support::DriverSession;

namespace {

// EXPECT rather than ASSERT lets the release go out even when the press was refused, so the
// pointer is not left down.
void Tap(DriverSession& s, const json& at) {
    for (const char* action : {"down", "up"})
        EXPECT_EQ(s.SendJson(json{{"cmd", "pointer"},
                                  {"action", action},
                                  {"space", "screen"},
                                  {"x", at[0]},
                                  {"y", at[1]}})["ok"],
                  true);
}

TEST(NativeInterDriver, TheLevelHoldsUnderItAndItsCloseButtonGivesTheLevelBack) {
    DriverSession s({"--autoplay", "--scene", "CROCODILE_SCENE", "--seed", "3"});
    // With automatic closing off, the interstitial waits for the closeAd command below, which sets
    // the moment the native ad can follow.
    ASSERT_EQ(s.Send(R"({"cmd":"adAutoClose","value":false})")["ok"], true);
    // Runs the autoplay until the interstitial is reported as shown, giving up after 12000 frames.
    json shown = s.SendJson(json{{"cmd", "until"},
                                 {"ev", "ad"},
                                 {"match", {{"op", "shown"}, {"type", "Interstitial"}}},
                                 {"maxFrames", 12000}});
    ASSERT_EQ(shown["matched"], true) << shown.dump();
    ASSERT_EQ(s.Send(R"({"cmd":"closeAd","watched":true})")["ok"], true);
    s.Send(R"({"cmd":"step","frames":2})");
    json panel = s.SendJson(json{{"cmd", "find"}, {"path", "CanvasNative/Inter/Panel"}});
    ASSERT_EQ(panel["active"], true) << "the native interstitial did not show: " << panel.dump();

    json before = s.Send(R"({"cmd":"state"})");
    // These 600 frames serve two checks: the level must not advance during them, and the ad's own
    // countdown must get far enough for the close button to be drawn afterwards.
    json held = s.Send(R"({"cmd":"step","frames":600})");
    json after = s.Send(R"({"cmd":"state"})");
    ASSERT_TRUE(before.contains("countdown")) << before.dump();
    // Exact equality is meant: not even one frame of level time may pass between the two states.
    EXPECT_EQ(after["countdown"], before["countdown"]);
    EXPECT_EQ(after["t"], before["t"]) << held.dump();

    json close = s.SendJson(json{{"cmd", "find"}, {"path", "CanvasNative/Inter/Panel/Close"}});
    ASSERT_TRUE(close.contains("screen")) << "its close button is not drawn: " << close.dump();
    Tap(s, close["screen"]);
    s.Send(R"({"cmd":"step","frames":30})");
    EXPECT_EQ(s.SendJson(json{{"cmd", "find"}, {"path", "CanvasNative/Inter/Panel"}})["active"],
              false);
    // Time must move again once the panel is gone; an inactive panel alone would not show that the
    // level resumed.
    EXPECT_GT(s.Send(R"({"cmd":"state"})")["t"].get<double>(), before["t"].get<double>());
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
}

}  // namespace
