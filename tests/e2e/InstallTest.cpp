// The installed game: cmake --install puts the executable, its assets and a desktop entry
// under a prefix, and the installed copy runs from any folder on its own files.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "engine/core/InstallLayout.h"

namespace fs = std::filesystem;

namespace {

// A temporary folder removed again at the end of the test.
struct ScratchDir {
    fs::path path;
    explicit ScratchDir(const std::string& tag) : path(testing_support::MakeTempDir(tag)) {}
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

int Shell(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

}  // namespace

TEST(InstallLayout, FindsTheDataFolderBesideTheBinFolder) {
    ScratchDir prefix("layout");
    fs::create_directories(prefix.path / "bin");
    EXPECT_FALSE(engine::InstallLayout::DataDirFor(prefix.path / "bin").has_value());
    fs::create_directories(prefix.path / "share/dentist/assets");
    auto found = engine::InstallLayout::DataDirFor(prefix.path / "bin");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(fs::equivalent(*found, prefix.path / "share/dentist"));
    EXPECT_FALSE(engine::InstallLayout::DataDirFor({}).has_value());
    // The build folder is no install: the tests read the checkout.
    EXPECT_FALSE(engine::InstallLayout::DataDir().has_value());
}

TEST(Install, TheInstalledGameRunsFromAnotherFolderOnItsOwnFiles) {
    ScratchDir prefix("install");
    ScratchDir elsewhere("elsewhere");
    std::string install = Quoted(DENTIST_CMAKE);
    install += " --install ";
    install += Quoted(DENTIST_BUILD_DIR);
    install += " --prefix ";
    install += Quoted(prefix.path);
    install += " >/dev/null";
    ASSERT_EQ(Shell(install), 0);
    for (const char* file :
         {"bin/dentist", "share/dentist/assets/scenes/build.json",
          "share/applications/dentist.desktop", "share/icons/hicolor/scalable/apps/dentist.svg"})
        EXPECT_TRUE(fs::exists(prefix.path / file)) << file;
    EXPECT_FALSE(fs::is_empty(prefix.path / "share/dentist/generated")) << "generated sounds";

    std::string run = "cd ";
    run += Quoted(elsewhere.path);
    run += " && env -u DENTIST_ASSETS ";
    run += Quoted(prefix.path / "bin/dentist");
    run += " --headless --frames 30 >/dev/null 2>&1";
    EXPECT_EQ(Shell(run), 0);
    // It reads the installed copy, not the checkout: without its scene list it cannot start.
    fs::remove(prefix.path / "share/dentist/assets/scenes/build.json");
    EXPECT_NE(Shell(run), 0);
}
