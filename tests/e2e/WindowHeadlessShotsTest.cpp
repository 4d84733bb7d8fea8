// dentist --headless writes pictures of its frames through the off-screen renderer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/TempDir.h"
#include "engine/backend/sdl/PngFile.h"

namespace {

// `files` must be in name order, since it is compared with a sorted listing; the size holds for
// every picture of the case.
struct ShotCase {
    const char* name;
    const char* args;
    std::vector<std::string> files;
    int width, height;
};

class WindowHeadlessShotsTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(WindowHeadlessShotsTest, WritesThePicturesAskedFor) {
    // The player's data goes to a second folder, because everything found in this one is taken for
    // a picture.
    testing_support::TempDir dir("headless-shots");
    testing_support::TempDir data("headless-data");
    // DISPLAY is taken out of the environment, so the run has to draw without an X display.
    std::string cmd = std::string("env -u DISPLAY ") + DENTIST_EXE +
                      " --headless --scene _0_MAIN_MENU --data-dir " + data.string() + " --out " +
                      dir.string() + " " + GetParam().args + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        files.push_back(e.path().filename().string());
    // A directory is listed in no set order. Comparing the whole sorted list then catches an extra
    // picture as well as a missing one.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, GetParam().files);
    for (const auto& f : files) {
        auto img = engine::PngFile::Load((dir / f).string());
        ASSERT_TRUE(img.has_value()) << f;
        EXPECT_EQ(img->width, GetParam().width);
        EXPECT_EQ(img->height, GetParam().height);
        // Not an empty frame: the main menu has its camera, so at least the bars are black
        // and nothing is left uninitialised; every pixel is opaque.
        for (uint32_t p : img->pixels) ASSERT_EQ(p >> 24, 0xFFu);
    }
}

// The number in a file name is the frame at 60 a second: 0.25 s gives 15 and 6 s gives 360. Every
// 0.5 s within 1.2 s gives 30 and 60, as 90 would lie past the end. The "at" case names no size
// and so expects 1920 by 1080.
INSTANTIATE_TEST_SUITE_P(
    Options, WindowHeadlessShotsTest,
    ::testing::Values(
        ShotCase{"every",
                 "--screenshot-every 0.5 --seconds 1.2 --size 640x360",
                 {"shot_000030.png", "shot_000060.png"},
                 640,
                 360},
        // Without --seconds the run lasts until the last listed moment.
        ShotCase{"at",
                 "--screenshot-at 6 --screenshot-at 0.25",
                 {"shot_000015.png", "shot_000360.png"},
                 1920,
                 1080},
        // Several times after one flag, apart or between commas, in any order.
        ShotCase{"atSeveral",
                 "--screenshot-at 0.5 0.25 1 --size 320x180",
                 {"shot_000015.png", "shot_000030.png", "shot_000060.png"},
                 320,
                 180},
        ShotCase{"atCommas",
                 "--screenshot-at 1,0.25 --screenshot-at 0.5 --size 320x180",
                 {"shot_000015.png", "shot_000030.png", "shot_000060.png"},
                 320,
                 180},
        // A picture of a wider target keeps the 16:9 view between bars.
        ShotCase{"wide", "--screenshot-at 0.1 --size 800x300", {"shot_000006.png"}, 800, 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowHeadlessShotsOptionsTest, RefusesABadSize) {
    // "12" is a single number where a size such as 640x360 has two.
    std::string cmd = DENTIST_EXE;
    cmd += " --headless --screenshot-at 1 --size 12 --out /nonexistent >/dev/null 2>&1";
    EXPECT_NE(std::system(cmd.c_str()), 0);
}

TEST(WindowHeadlessShotsOptionsTest, RefusesABadTimeAmongSeveral) {
    testing_support::TempDir dir("bad-shot-times");
    // Each list starts with a good time, so the bad one is found only if the whole list is read.
    // The shell passes "1 -2" as two arguments and "1,-2" as one, which covers both ways of
    // listing.
    for (const char* times : {"1 -2", "1,-2", "1,x"}) {
        std::string cmd = DENTIST_EXE;
        cmd.append(" --headless --screenshot-at ").append(times);
        // One frame keeps the run short should the times be accepted after all.
        cmd.append(" --frames 1 --out ").append(dir.string()).append(" --data-dir ");
        cmd.append(dir.string()).append(" >/dev/null 2>&1");
        EXPECT_NE(std::system(cmd.c_str()), 0) << times;
    }
}

// The driver's "screenshot" writes plain names into --out and nowhere else.
TEST(WindowHeadlessShotsDriverTest, ScreenshotCommandWritesIntoTheOutFolderOnly) {
    testing_support::TempDir dir("driver-shots");
    testing_support::TempDir data("driver-data");
    auto answers = dir / "answers.txt";
    // printf repeats its format for each argument, so the driver reads three lines, and the end of
    // the input ends the session without a "quit". A pipeline's status is that of its last
    // command, here the game's.
    std::string cmd = std::string(
                          "printf '%s\\n' '{\"cmd\":\"screenshot\",\"name\":\"menu.png\"}' "
                          "'{\"cmd\":\"screenshot\",\"name\":\"../escape.png\"}' "
                          "'{\"cmd\":\"screenshot\",\"name\":\"menu.txt\"}' | env -u DISPLAY ") +
                      DENTIST_EXE + " --driver --data-dir " + data.string() + " --out " +
                      (dir / "out").string() + " > " + answers.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(answers);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u);  // ready, then one answer per command
    EXPECT_NE(lines[1].find("\"ok\":true"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("\"ok\":false"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("\"ok\":false"), std::string::npos) << lines[3];
    EXPECT_TRUE(engine::PngFile::Load((dir / "out" / "menu.png").string()).has_value());
    // From the "out" subfolder, "../escape.png" would land here, still inside the temporary
    // folder, where it can be looked for and is removed afterwards.
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.png"));
}

}  // namespace
