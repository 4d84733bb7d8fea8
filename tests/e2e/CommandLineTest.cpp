// The dentist executable from the outside: headless runs and the asset check.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>
#include <string>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

using RunResult = testing_support::GameRun;
RunResult RunDentist(const std::string& args) {
    return testing_support::RunGame(args);
}

}  // namespace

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

TEST(CommandLine, UnknownSceneFailsWithAClearError) {
    auto dir = testing_support::MakeTempDir("cli");
    RunResult r =
        RunDentist("--headless --frames 1 --scene NO_SUCH_SCENE --data-dir " + dir.string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.out.find("NO_SUCH_SCENE"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, InputScriptRunsAndABadLineStopsWithItsNumber) {
    auto dir = testing_support::MakeTempDir("cli");
    std::ofstream(dir / "good.txt") << "# a tap and a network blip\n0.1 down 0 0\n0.2 up 0 0\n"
                                       "0.3 offline\n0.4 online\n";
    std::ofstream(dir / "bad.txt") << "0.1 down 0 0\n0.2 wiggle\n";
    std::string common = " --headless --seconds 1 --data-dir " + dir.string();
    RunResult good = RunDentist("--input " + (dir / "good.txt").string() + " --trace " +
                                (dir / "t.jsonl").string() + common);
    EXPECT_EQ(good.exitCode, 0) << good.out;
    std::ifstream trace(dir / "t.jsonl");
    std::string line;
    int lines = 0;
    while (std::getline(trace, line)) {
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
