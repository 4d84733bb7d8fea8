// The --input script format.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/InputScript.h"

using app::InputAction;
using app::InputScript;

// Comment and blank lines give no action but still count as lines: the move is the second action,
// yet its line is 4.
TEST(InputScript, ParsesActionsCommentsAndBlankLines) {
    std::string err;
    auto s = InputScript::Parse(
        "# brush the hippo\n"
        "0.5 down 2 -3\n"
        "\n"
        "0.6 move 2.5 -1.25   # towards the teeth\n"
        "1 up 2.5 -1.25\n"
        "2 offline\n"
        "3 foreground\n",
        "in.txt", &err);
    ASSERT_TRUE(s) << err;
    ASSERT_EQ(s->actions().size(), 5u);
    EXPECT_EQ(s->actions()[1].kind, InputAction::Kind::Move);
    EXPECT_FLOAT_EQ(s->actions()[1].x, 2.5f);
    EXPECT_FLOAT_EQ(s->actions()[1].y, -1.25f);
    EXPECT_EQ(s->actions()[1].line, 4);
    EXPECT_EQ(s->actions()[3].kind, InputAction::Kind::Offline);

    std::vector<int> lines;
    auto collect = [&](const InputAction& a) { lines.push_back(a.line); };
    s->Due(0.55, collect);
    s->Due(1.0, collect);
    EXPECT_EQ(lines, (std::vector<int>{2, 4, 5}));
    EXPECT_FALSE(s->finished());
}

TEST(InputScript, BadLinesStopWithTheirNumber) {
    struct Case {
        const char* text;
        const char* expect;
    } cases[] = {
        {"0 down 1\n", "in.txt:1: \"down\" needs X and Y"},
        {"0 down 1 2\nx up 1 2\n", "in.txt:2: expected a time"},
        {"1 up 1 2\n0.5 up 1 2\n", "in.txt:2: times must not go backwards"},
        {"0 jump\n", "in.txt:1: unknown action \"jump\""},
        {"0 offline now\n", "in.txt:1: \"offline\" takes no arguments"},
        {"-1 online\n", "in.txt:1: expected a time"},
        {"0 down 1 2y\n", "in.txt:1: \"down\" needs X and Y"},
        {"0 down 1e308 0\n", "in.txt:1: \"down\" needs X and Y in scene units (finite"},
        {"0 move nan 0\n", "in.txt:1: \"move\" needs X and Y"},
        {"0 up 0 -inf\n", "in.txt:1: \"up\" needs X and Y"},
        {"0 down 0 1e400\n", "in.txt:1: \"down\" needs X and Y"},
        {"nan online\n", "in.txt:1: expected a time"},
        {"inf online\n", "in.txt:1: expected a time"},
    };
    // The expected text is searched for inside the message, so a case may give just its beginning.
    // Among the numbers refused, 1e400 overflows a double, while 1e308 fits a double but not a
    // float.
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(InputScript::Parse(c.text, "in.txt", &err)) << c.text;
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.text << " -> " << err;
    }
}

#include "TestWorld.h"

// A script that cannot be read (a folder, a file not there) is refused with its name, as the
// command line then exits 2; an empty file is an empty script.
TEST(InputScript, AFolderOrAMissingFileCannotBeRead) {
    auto dir = testing_support::MakeTempDir("input");
    std::string err;
    EXPECT_FALSE(InputScript::Load(dir.string(), &err));
    EXPECT_EQ(err, dir.string() + ": is a folder, not a script");
    EXPECT_FALSE(InputScript::Load((dir / "none.txt").string(), &err));
    EXPECT_EQ(err, (dir / "none.txt").string() + ": cannot read the file");
    { std::ofstream((dir / "empty.txt").string()); }
    // Only the result is checked here, as err may still hold the message of the call before.
    EXPECT_TRUE(InputScript::Load((dir / "empty.txt").string(), &err));
    std::filesystem::remove_all(dir);
}

#include "engine/input/PointerEvents.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"

namespace {
// Keeps where each press landed, so the test can check both the number of presses and their place.
class PressCounter : public engine::Component, public engine::IPointerDownHandler {
  public:
    void OnPointerDown(const engine::PointerEventData& e) override {
        presses.push_back(e.worldPosition);
    }
    std::vector<engine::Vector3> presses;
};
}  // namespace

// Runs one script through whole frames: a press and its release at the same instant, a spell
// offline, then the background.
TEST(InputScript, ActionsReachThePointerAndThePlatformAtTheirTimes) {
    std::string err;
    auto s = InputScript::Parse("0.5 down 1 1\n0.5 up 1 1\n1 offline\n1.5 online\n2 background\n",
                                "in", &err);
    ASSERT_TRUE(s) << err;
    testing_support::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("S", R"({"objects":[
        {"name":"Main Camera","position":[0,0,-10],"components":[{"type":"Camera"}]},
        {"name":"Button","position":[1,1],"collider":{"shape":"box","size":[1,1],"trigger":true}}]})"));
    // Added by hand rather than named in the scene text, since PressCounter is not registered as a
    // component type.
    auto* counter = world.Find("Button")->AddComponent<PressCounter>();
    auto& app = world.Service<engine::Application>();
    bool sawOffline = false;
    for (int i = 0; i < 150; ++i) {
        // Due input is applied before the step, so the frame that follows already acts on it.
        app::ApplyDueInput(*s, world, world.dt());
        world.Step();
        double t = world.time().timeUs / 1e6;
        if (t < 0.5) {
            EXPECT_TRUE(counter->presses.empty());
        }
        if (!app.isInternetReachable()) {
            sawOffline = true;
            // Game time is kept in whole microseconds, so the start of the offline spell is
            // allowed one microsecond of rounding.
            EXPECT_GE(t, 1.0 - 1e-6);
            EXPECT_LT(t, 1.5);
        }
    }
    ASSERT_EQ(counter->presses.size(), 1u);
    EXPECT_NEAR(counter->presses[0].x, 1.0f, 1e-3);
    EXPECT_NEAR(counter->presses[0].y, 1.0f, 1e-3);
    // The time checks in the loop run only while offline; without this one they would pass even if
    // the connection never dropped.
    EXPECT_TRUE(sawOffline);
    EXPECT_TRUE(app.isInternetReachable());
    EXPECT_EQ(app.appState(), engine::AppState::Background);
    EXPECT_TRUE(s->finished());
}

// In the background the world's time stands still, but the script's clock is moved by the dt
// passed to ApplyDueInput. If it followed game time instead, it would stop at 1 s and the return
// at 3 s would never come.
TEST(InputScript, AReturnToTheForegroundComesWhileGameTimeHolds) {
    std::string err;
    auto s = InputScript::Parse("1 background\n3 foreground\n", "in", &err);
    ASSERT_TRUE(s) << err;
    testing_support::TestWorld world(0.01);
    auto& app = world.Service<engine::Application>();
    for (int i = 0; i < 400; ++i) {
        app::ApplyDueInput(*s, world, world.dt());
        world.Step();
    }
    EXPECT_EQ(app.appState(), engine::AppState::Foreground);
    EXPECT_TRUE(s->finished());
    // 400 frames of 0.01 s make 4 s; game time runs for the first second and the last, about 2 s,
    // give or take two frames.
    EXPECT_NEAR(world.time().timeUs / 1e6, 2.0, 0.02) << "4 s of frames, 2 s of them away";
}
