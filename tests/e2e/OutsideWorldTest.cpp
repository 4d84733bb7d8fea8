// What a headless game does to the world outside it: links are recorded, never opened, and
// several copies share one data folder without losing or moving aside the player's file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "e2e/DriverSession.h"
#include "e2e/GateAnswer.h"

using nlohmann::json;
namespace fs = std::filesystem;

TEST(OutsideWorld, TheSiteButtonOfAHeadlessGameRecordsItsLinkAndOpensNothing) {
    // A stand-in desktop opener that leaves a mark if anything ever runs it.
    fs::path bin = testing_support::MakeTempDir("opener");
    fs::path mark = bin / "opened";
    {
        // The inner block closes the script before it is made executable and could be run.
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\necho \"$@\" > '" << mark.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    {
        testing_support::DriverSession s({"--scene", "_0_MAIN_MENU"});
        // The game was started with the changed PATH; the test process takes its own back at once,
        // before an ASSERT can leave the function.
        setenv("PATH", oldPath.c_str(), 1);
        ASSERT_EQ(s.ready()["ready"], true);
        s.SendJson({{"cmd", "step"}, {"frames", 120}});  // the menu fades up
        json button = s.SendJson({{"cmd", "find"}, {"path", "Game/Background/UI/SiteButton"}});
        ASSERT_EQ(button["ok"], true) << button.dump();
        double x = button["world"][0], y = button["world"][1];
        // Reads off the events so far and drops them, ahead of the tap whose link is counted.
        s.Send(R"({"cmd":"events"})");
        EXPECT_EQ(s.SendJson({{"cmd", "pointer"}, {"action", "down"}, {"x", x}, {"y", y}})["ok"],
                  true);
        s.SendJson({{"cmd", "step"}, {"frames", 2}});
        s.SendJson({{"cmd", "pointer"}, {"action", "up"}, {"x", x}, {"y", y}});
        // Gives the gate time to open, since AnswerGate fails if the question is not up yet.
        s.SendJson({{"cmd", "step"}, {"frames", 5}});
        testing_support::AnswerGate(s);  // the link leaves the game: a grown-up answers
        s.SendJson({{"cmd", "step"}, {"frames", 5}});
        json events = s.Send(R"({"cmd":"events"})")["events"];
        int links = 0;
        for (const json& e : events)
            if (e["ev"] == "link") {
                ++links;
                EXPECT_NE(e.value("url", "").find("http"), std::string::npos) << e.dump();
            }
        EXPECT_EQ(links, 1) << events.dump();
        EXPECT_EQ(s.Send(R"({"cmd":"quit"})")["ok"], true);
        // The game has ended by the time the mark is looked for, so a late opener call from it
        // would still be seen.
        EXPECT_EQ(s.Finish(), 0);
    }
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(fs::exists(mark)) << "the desktop's opener was started";
    fs::remove_all(bin);
}

// Starts four processes on the same empty folder, then checks that all succeed, that the
// preferences file exists and that no file was renamed as corrupt or damaged.
TEST(OutsideWorld, FourCopiesStartedAtOnceShareOneDataFolder) {
    fs::path data = testing_support::MakeTempDir("shared");
    std::vector<pid_t> games;
    for (int i = 0; i < 4; ++i) {
        pid_t pid = fork();
        if (pid == 0) {
            // Only the child runs this branch; its output is silenced so that four games do not
            // write into the test's log.
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::execl(DENTIST_EXE, DENTIST_EXE, "--headless", "--frames", "20", "--data-dir",
                    data.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffered output
            // copied from the test process, and 127 makes the parent's status check fail.
            _exit(127);
        }
        games.push_back(pid);
    }
    // Waiting starts only after all four forks; a wait inside the first loop would run the games
    // one after another and test no sharing.
    for (pid_t pid : games) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite"));
    for (auto& e : fs::directory_iterator(data)) {
        std::string name = e.path().filename().string();
        EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name << " was moved aside";
        EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name;
    }
    fs::remove_all(data);
}
