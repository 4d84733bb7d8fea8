// A window the game cannot have: an SDL2 it cannot use, a display that is not there. The run
// says why on its "No window: " line and plays on headless; nothing hangs or crashes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

// Sets an environment variable for one scope.
class Env {
  public:
    Env(const char* name, const std::string& value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Env() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(WindowLibrary, AnSdlTheGameCannotUseIsNamedOnTheNoWindowLine) {
    auto dir = testing_support::MakeTempDir("sdl");
    struct Case {
        const char* standIn;
        const char* reason;
    } cases[] = {
        {"old", "No window: libSDL2-2.0.so.0 is SDL 1.2.15, the game needs SDL 2"},
        {"partial", "No window: libSDL2-2.0.so.0 has no SDL_"},
    };
    Env display("DISPLAY", ":93");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standIn);
        Env path("LD_LIBRARY_PATH",
                 (std::filesystem::path(DENTIST_STAND_INS) / c.standIn).string());
        auto run = testing_support::RunGame("--frames 3 --data-dir " + (dir / "data").string());
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("running headless"), std::string::npos) << run.out;
    }
    std::filesystem::remove_all(dir);
}

TEST(WindowLibrary, ADisplayThatIsNotThereIsNoWindow) {
    auto dir = testing_support::MakeTempDir("nodisplay");
    Env display("DISPLAY", ":93");
    auto run = testing_support::RunGame("--frames 3 --data-dir " + (dir / "data").string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("No window: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("running headless"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Window renderer"), std::string::npos) << "no window nobody sees";
    // Asked for the window's own drawing, a run without one fails and says so.
    run = testing_support::RunGame("--frames 3 --software-render --data-dir " +
                                   (dir / "data").string());
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("--software-render needs a window"), std::string::npos) << run.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
