// The dentist executable from the outside: headless runs and the asset check.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>
#include <string>

#include "TestWorld.h"
#include "e2e/GameRun.h"
#include "e2e/TempDir.h"
#include "engine/core/Assets.h"

namespace {

using RunResult = testing_support::GameRun;
RunResult RunDentist(const std::string& args) {
    return testing_support::RunGame(args);
}

}  // namespace

// A small run over a folder of its own: ten frames are asked for, and the closing line has to
// report the same number. The output is attached to each check, so a failing run shows what the
// game printed.
TEST(CommandLine, HeadlessFramesRunAndExitZero) {
    auto dir = testing_support::MakeTempDir("cli");
    RunResult r = RunDentist("--headless --frames 10 --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("Ran 10 frames"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, AssetCheckPassesOnTheShippedAssets) {
    RunResult r = RunDentist("--check-assets");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("0 error(s)"), std::string::npos) << r.out;
}

// An unknown scene ends with exit code 1, unlike the 2 that a bad input script gives below, and
// the message has to help by listing the scene names that would work.
TEST(CommandLine, UnknownSceneFailsNamingTheScenesOfTheBuild) {
    testing_support::TempDir dir("cli");
    RunResult r =
        RunDentist("--headless --frames 1 --scene NO_SUCH_SCENE --data-dir " + dir.string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("No scene named \"NO_SUCH_SCENE\""), std::string::npos) << r.out;
    // The expected names come from the build list in the assets, so a scene added there is checked
    // without touching this test.
    std::ifstream buildList(engine::Assets::Root() / "scenes" / "build.json");
    auto scenes = nlohmann::json::parse(buildList);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(scenes.empty());
    for (const auto& scene : scenes)
        EXPECT_NE(r.out.find(scene.get<std::string>()), std::string::npos) << scene << r.out;
}

TEST(CommandLine, VersionPrintsTheGamesVersionAndExits) {
    RunResult r = RunDentist("--version");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Compared whole, not searched: one extra line in the captured output fails the test.
    EXPECT_EQ(r.out, std::string("dentist ") + DENTIST_VERSION + "\n");
}

// The input script and the autoplay play together: the script's offline line takes the
// network away under the autoplay, so the ads' consent cannot be gathered.
TEST(CommandLine, AnInputScriptPlaysAlongWithTheAutoplay) {
    testing_support::TempDir dir("cli");
    // The unnamed stream closes at the end of this statement, so the line is on disk before the
    // game starts to read it.
    std::ofstream(dir / "offline.txt") << "0 offline\n";
    // Plays ten seconds of the level with the given extra arguments and returns whether the trace
    // logged the network as unavailable. It also checks that the autoplay really took up a tool,
    // since a run that did nothing would prove little.
    auto consentFailed = [&](const std::string& extra) {
        std::string trace = (dir / "t.jsonl").string();
        // Both calls use the same folder; clearing it keeps what the first run stored from
        // reaching the second.
        std::filesystem::remove_all(dir / "data");
        RunResult r = RunDentist("--headless --scene HIPPO_SCENE --autoplay --seconds 10 --trace " +
                                 trace + " --data-dir " + (dir / "data").string() + extra);
        // Ten seconds are too few to finish the level, so running out of time with exit code 1 is
        // the expected end here.
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find("autoplay ran out of time (10 s)"), std::string::npos) << r.out;
        bool failed = false, played = false;
        for (const auto& e : testing_support::ReadJsonLines(trace)) {
            if (e.value("ev", "") == "log" &&
                e.value("text", "").find("network unavailable") != std::string::npos)
                failed = true;
            if (e.value("ev", "") == "tool") played = true;
        }
        EXPECT_TRUE(played) << "the autoplay takes up the first tool" << extra;
        return failed;
    };
    // The run without a script is the control: it shows that the failure in the next run comes
    // from the offline line.
    EXPECT_FALSE(consentFailed(""));
    EXPECT_TRUE(consentFailed(" --input " + (dir / "offline.txt").string()));
}

TEST(CommandLine, InputScriptRunsAndABadLineStopsWithItsNumber) {
    auto dir = testing_support::MakeTempDir("cli");
    // The last action is at 0.4 s, inside the one second the run lasts, so every line gets its
    // turn.
    std::ofstream(dir / "good.txt") << "# a tap and a network blip\n0.1 down 0 0\n0.2 up 0 0\n"
                                       "0.3 offline\n0.4 online\n";
    // The first line is valid and the second is not, so the message has to say 2.
    std::ofstream(dir / "bad.txt") << "0.1 down 0 0\n0.2 wiggle\n";
    std::string common = " --headless --seconds 1 --data-dir " + dir.string();
    RunResult good = RunDentist("--input " + (dir / "good.txt").string() + " --trace " +
                                (dir / "t.jsonl").string() + common);
    EXPECT_EQ(good.exitCode, 0) << good.out;
    std::ifstream trace(dir / "t.jsonl");
    std::string line;
    int lines = 0;
    while (std::getline(trace, line)) {
        // With exceptions off, a broken line gives a discarded value, and the check below can
        // print that line.
        auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        EXPECT_TRUE(j.contains("frame") && j.contains("t") && j.contains("ev")) << line;
        ++lines;
    }
    EXPECT_GT(lines, 0);
    RunResult bad = RunDentist("--input " + (dir / "bad.txt").string() + common);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.out.find("bad.txt:2: unknown action \"wiggle\""), std::string::npos) << bad.out;
    std::filesystem::remove_all(dir);
}
