// Headless pictures never depend on a thread's timing: two runs of the same command write the
// same files, byte for byte, through a scene change and the fades around it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/TempDir.h"

namespace {

struct RepeatCase {
    const char* name;
    const char* args;
};

std::vector<std::pair<std::string, std::string>> Shots(const testing_support::TempDir& dir) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out.emplace_back(e.path().filename().string(), bytes.str());
    }
    std::sort(out.begin(), out.end());
    return out;
}

class HeadlessShotsRepeatTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(HeadlessShotsRepeatTest, TwoRunsWriteTheSamePictures) {
    std::vector<std::pair<std::string, std::string>> runs[2];
    for (auto& shots : runs) {
        testing_support::TempDir dir("repeat-shots");
        testing_support::TempDir data("repeat-data");
        std::string cmd = "env -u DISPLAY ";
        cmd += DENTIST_EXE;
        cmd += " --headless --size 480x270 --data-dir " + data.string();
        cmd += " --out " + dir.string();
        cmd += " ";
        cmd += GetParam().args;
        cmd += " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        shots = Shots(dir);
    }
    ASSERT_FALSE(runs[0].empty());
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].first, runs[1][i].first);
        EXPECT_TRUE(runs[0][i].second == runs[1][i].second) << runs[0][i].first << " differs";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, HeadlessShotsRepeatTest,
    ::testing::Values(
        // Offline the loading screen hands over after 10 s; the waiting room fades in.
        RepeatCase{"LoadingToWaitingRoom", "--offline --screenshot-at 0.1 10.2 10.6 11.5"},
        // The hippo's own fade from black, then the first tools.
        RepeatCase{"HippoFadesIn", "--scene HIPPO_SCENE --screenshot-at 0.05 1.3 1.6 3"}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
