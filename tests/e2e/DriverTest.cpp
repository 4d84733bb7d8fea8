// A scripted conversation with the game driver, as outside tools hold it.

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/DriverSession.h"
#include "e2e/TempDir.h"

using nlohmann::json;
using testing_support::DriverSession;

// One long session whose steps build on each other: the frame numbers checked near the end count
// every frame asked for before them, so a step added in the middle shifts them.
TEST(Driver, ScriptedConversation) {
    DriverSession s;
    ASSERT_EQ(s.ready()["ready"], true) << s.ready().dump();
    ASSERT_TRUE(s.ready()["scene"].is_string());
    std::string scene = s.ready()["scene"];

    json step = s.SendJson(json{{"cmd", "step"}, {"frames", 30}});
    EXPECT_EQ(step["ok"], true);
    EXPECT_EQ(step["frame"], 31) << "one frame before ready, then 30";
    // Without --dt a frame lasts 1/60 s, so 31 frames make about 0.517 s.
    EXPECT_NEAR(step["t"].get<double>(), 31 / 60.0, 1e-4);

    json ev = s.Send(R"({"cmd":"events"})");
    ASSERT_EQ(ev["ok"], true);
    json sceneEvent;
    // Keeps the first scene event only; a later scene change does not replace it.
    for (const json& e : ev["events"])
        if (e["ev"] == "scene" && sceneEvent.is_null()) sceneEvent = e;
    ASSERT_FALSE(sceneEvent.is_null()) << ev.dump();
    EXPECT_EQ(sceneEvent["name"], scene);
    // The start scene is traced at frame 0, before the frame that runs ahead of the ready line.
    EXPECT_EQ(sceneEvent["frame"], 0);
    // Reading the events uses them up: no frame has run since the last request, so the second
    // answer is empty.
    EXPECT_TRUE(s.Send(R"({"cmd":"events"})")["events"].empty()) << "only new events";

    json cam = s.Send(R"({"cmd":"find","path":"Main Camera"})");
    EXPECT_EQ(cam["ok"], true) << cam.dump();
    EXPECT_EQ(cam["world"][2], -10.0);
    EXPECT_EQ(s.Send(R"({"cmd":"find","path":"Nowhere/At/All"})")["ok"], false);
    EXPECT_EQ(s.Send(R"({"cmd":"findAll","name":"Main Camera"})")["objects"].size(), 1u);

    // Bad input answers an error and the game goes on.
    struct Bad {
        const char* line;
        // A part of the expected message, not all of it. The coordinates 1e308 and -1e39 are
        // finite as doubles but beyond the range of a float, about 3.4e38, and have to be refused
        // like text and null.
        const char* error;
    } bad[] = {
        {"this is not json", "not a JSON object"},
        {R"({"frames":3})", "missing \"cmd\""},
        {R"({"cmd":"fly"})", "unknown command \"fly\""},
        {R"({"cmd":"step","frames":-1})", "\"frames\" must be a whole number"},
        {R"({"cmd":"until","maxFrames":5})", "\"ev\" must be a string"},
        {R"({"cmd":"pointer","action":"down","x":1e308,"y":0})", "must be finite numbers"},
        {R"({"cmd":"pointer","action":"move","x":0,"y":-1e39})", "must be finite numbers"},
        {R"({"cmd":"pointer","action":"down","x":"NaN","y":0})", "must be finite numbers"},
        {R"({"cmd":"pointer","action":"down","x":null,"y":0})", "must be finite numbers"},
    };
    // 600000 brackets are opened and none is closed. The answer must complain about the depth, not
    // the missing end, which shows that reading stops at the limit instead of following the
    // nesting down.
    const std::string deepMatch =
        R"({"cmd":"until","ev":"scene","match":)" + std::string(600000, '[');
    json deep = s.Send(deepMatch);
    EXPECT_EQ(deep["ok"], false);
    EXPECT_NE(deep.value("error", "").find("/match/0/0/0"), std::string::npos) << deep.dump();
    EXPECT_NE(deep.value("error", "").find("nested deeper than 256 levels"), std::string::npos);
    // Each bad line must get exactly one answer; a missing or extra one would pair the later
    // requests with the wrong answers.
    for (const Bad& b : bad) {
        json a = s.Send(b.line);
        EXPECT_EQ(a["ok"], false) << b.line;
        EXPECT_NE(a.value("error", "").find(b.error), std::string::npos) << a.dump();
    }

    json until = s.Send(R"({"cmd":"until","ev":"scene","match":{"name":"NOPE"},"maxFrames":10})");
    EXPECT_EQ(until["matched"], false);
    // 31 + 10 = 41: the search that finds nothing uses up all its frames, and the bad lines before
    // it ran none.
    EXPECT_EQ(until["frame"], 41);

    json state = s.Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["scene"], scene);
    EXPECT_EQ(state["frame"], 41);
    EXPECT_EQ(s.Send(R"({"cmd":"prefs"})")["ok"], true);
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(s.Finish(), 0);
}

// No quit command is sent: Finish only closes the game's input, and that alone has to end it with
// exit code 0.
TEST(Driver, EndOfInputQuits) {
    DriverSession s;
    EXPECT_EQ(s.ready()["ready"], true);
    EXPECT_EQ(s.Finish(), 0);
}

// The frames the driver asks for play the input script too: its offline line takes the
// network away before the ads' consent is gathered, and only the answers reach the output.
TEST(Driver, AnInputScriptPlaysAlongWithTheDriversFrames) {
    testing_support::TempDir dir("driver-input");
    // The stream is a temporary, closed at the end of the statement, so the script is complete
    // before the session starts the game.
    std::ofstream(dir / "offline.txt") << "0 offline\n";
    DriverSession s({"--input", (dir / "offline.txt").string()});
    ASSERT_EQ(s.ready()["ready"], true) << s.ready().dump();
    // 90 frames are 1.5 s of game time, run before the events are asked for.
    EXPECT_EQ(s.Send(R"({"cmd":"step","frames":90})")["ok"], true);
    json events = s.Send(R"({"cmd":"events"})");
    ASSERT_EQ(events["ok"], true) << events.dump();
    bool offline = false;
    for (const json& e : events["events"])
        if (e.value("text", "").find("network unavailable") != std::string::npos) offline = true;
    EXPECT_TRUE(offline) << events.dump();
    EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
    EXPECT_EQ(s.Finish(), 0);
}
