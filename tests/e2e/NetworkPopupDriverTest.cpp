// The network card and the waiting room's way back, played through the driver as an outside
// tool would: the connection drops in a level, and a child leaves the room for the menu.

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

void Step(DriverSession& s, int frames) {
    EXPECT_EQ(s.SendJson(json{{"cmd", "step"}, {"frames", frames}})["ok"], true);
}

void SetOnline(DriverSession& s, bool on) {
    EXPECT_EQ(s.SendJson(json{{"cmd", "set"}, {"what", "online"}, {"value", on}})["ok"], true);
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

json UntilScene(DriverSession& s, const std::string& name, int frames) {
    return s.SendJson(json{
        {"cmd", "until"}, {"ev", "scene"}, {"match", {{"name", name}}}, {"maxFrames", frames}});
}

// In a level the card is the compact one, down in the corner the level leaves free; the big
// card in the middle stays away.
TEST(NetworkPopupDriver, TheCardComesWithALostConnectionInALevelAndGoesWithItsReturn) {
    DriverSession s({"--scene", "HIPPO_SCENE"});
    Step(s, 60);
    EXPECT_EQ(Find(s, "NetworkPopup/CompactPopup")["active"], false);
    const json before = s.Send(R"({"cmd":"state"})");

    SetOnline(s, false);
    Step(s, 60);
    json card = Find(s, "NetworkPopup/CompactPopup");
    EXPECT_EQ(card["active"], true);
    EXPECT_EQ(card["scale"][0], 1.0);
    ASSERT_TRUE(card.contains("screen")) << "the card is not drawn: " << card.dump();
    EXPECT_LT(card["screen"][0].get<double>(), 1920 / 4.0) << "left quarter";
    EXPECT_LT(card["screen"][1].get<double>(), 1080 / 4.0) << "bottom quarter";
    EXPECT_EQ(Find(s, "NetworkPopup/Popup")["active"], false);

    // The level goes on under the card.
    Step(s, 120);
    const json during = s.Send(R"({"cmd":"state"})");
    EXPECT_EQ(during["scene"], "HIPPO_SCENE");
    EXPECT_GT(during["t"].get<double>(), before["t"].get<double>() + 2.0) << "game time held";

    SetOnline(s, true);
    Step(s, 60);
    EXPECT_EQ(Find(s, "NetworkPopup/CompactPopup")["active"], false);
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
}

TEST(NetworkPopupDriver, TheRoomsBackButtonLoadsTheMenuWhosePlayButtonLeadsBack) {
    DriverSession s({"--scene", "_1_CHOOSE_LEVEL"});
    Step(s, 600);  // the fade-up and the glide are over
    const json back = Find(s, "Canvas/BackButton");
    ASSERT_TRUE(back.contains("screen")) << back.dump();
    Tap(s, back["screen"], "screen");
    ASSERT_EQ(UntilScene(s, "_0_MAIN_MENU", 300)["matched"], true);

    // Arriving at the menu brings an interstitial, as every scene but the room does, and the
    // native interstitial after it; the child closes both, and the menu fades up.
    s.Send(R"({"cmd":"closeAd"})");
    Step(s, 400);  // the native interstitial's close button shows after its countdown
    const json nativeClose = Find(s, "CanvasNative/Inter/Panel/Close");
    if (nativeClose.contains("screen")) Tap(s, nativeClose["screen"], "screen");
    Step(s, 120);
    const json play = Find(s, "Game/Background/ZezizazButton");
    Tap(s, play["world"], "scene");
    EXPECT_EQ(UntilScene(s, "_1_CHOOSE_LEVEL", 300)["matched"], true);
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
}

}  // namespace
