// The real window under a private X server: it opens, a mouse press and drag made with
// xdotool moves a tool of a small scene to the pointer, and the window's F12 picture matches
// the off-screen picture of the same frame. Skipped when Xvfb or xdotool is not installed.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "e2e/GameRun.h"
#include "e2e/TempDir.h"
#include "e2e/XvfbServer.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/PointerInput.h"
#include "engine/platform/Application.h"

// The session bus library that SDL's video opens keeps a buffer to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this hook by its unmangled name, hence the C linkage, and drops from its
    // report the leaks whose stack passes through a matching module. Without the sanitizer nothing
    // calls it.
    return "leak:libdbus-1.so\n";
}

namespace {

using testing_support::Child;
using testing_support::Installed;
using testing_support::SharedXvfb;

// Follows the pointer while it is dragged.
class DragToPointer : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler {
  public:
    void OnBeginDrag(const engine::PointerEventData& e) override { Follow(e); }
    void OnDrag(const engine::PointerEventData& e) override { Follow(e); }

  private:
    // The pointer's world position becomes the object's position as it is, with z set to 0 and no
    // offset kept from where it was grabbed. A press away from the centre therefore makes the
    // object jump, and after a drag its centre is where the pointer last was, which the position
    // check below relies on.
    void Follow(const engine::PointerEventData& e) {
        transform()->SetPosition({e.worldPosition.x, e.worldPosition.y, 0});
    }
};

// Sprites at different orders, a canvas image and a text are all present, so the picture
// comparison goes through each of these kinds of drawing. Nothing here moves by itself, which lets
// a frame built later equal the one in the screenshot.
const char* kScene = R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
    { "name": "Background", "sprite": { "image": "shared/background", "order": -100 } },
    { "name": "Table", "position": [0, -3.8, 0], "sprite": { "image": "shared/table_first" } },
    { "name": "Brush", "position": [-3, 0, 0], "scale": [0.7, 0.7, 1],
      "sprite": { "image": "tools/toothbrush", "order": 10 },
      "collider": { "shape": "box", "size": [0.8, 2.2] } },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Back", "rect": { "anchor": [0, 1], "position": [110, -100], "size": [160, 160] },
          "components": [ { "type": "Image", "sprite": "shared/back_button" } ] },
        { "name": "Label", "rect": { "anchor": [0.5, 1], "position": [0, -80], "size": [600, 100] },
          "components": [ { "type": "Text", "text": "Drag the brush", "fontSize": 56,
                            "color": [0.23, 0.18, 0.31, 1], "alignment": "MiddleCenter" } ] } ] }
] })";

TEST(WindowXvfbTest, DragMovesTheToolAndTheWindowShowsTheHeadlessFrame) {
    if (!Installed("xdotool")) GTEST_SKIP() << "xdotool is needed for the window test";
    if (!SharedXvfb()) GTEST_SKIP() << "Xvfb is not installed or did not start";

    testing_support::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("WindowTest", kScene));
    world.Find("Brush")->AddComponent<DragToPointer>();
    testing_support::TempDir dir("window-shot");
    engine::ImageCatalog catalog;
    engine::SdlWindow::Options o;
    o.screenshotDir = dir.string();
    o.title = "WindowTest";
    {
        auto window = engine::SdlWindow::Open(world, catalog, o);
        ASSERT_NE(window, nullptr);
        SDL_SetWindowPosition(window->sdlWindow(), 0, 0);
        auto frame = [&] {
            window->PumpEvents();
            world.Step(1);
            window->Present();
        };
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(window->renderSystem().targetWidth(), 1280);

        // The brush's centre: (-3, 0) in the scene is window pixel (640 - 3 * 72, 360).
        Child xdotool({"xdotool", "mousemove", "424",       "360", "mousedown", "1",
                       "sleep",   "0.1",       "mousemove", "500", "380",       "sleep",
                       "0.1",     "mousemove", "700",       "450", "sleep",     "0.1",
                       "mouseup", "1",         "sleep",     "0.1", "key",       "F12"});
        // A frame where nothing moved costs next to nothing (it is not drawn), so the wait
        // for xdotool is bounded by the clock rather than by a count of frames.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (xdotool.running() && std::chrono::steady_clock::now() < giveUp) frame();
        ASSERT_FALSE(xdotool.running());
        ASSERT_EQ(xdotool.exitCode(), 0);
        for (int i = 0; i < 10 && window->lastScreenshot().empty(); ++i) frame();

        // Window pixel (700, 450) is the scene point (60 / 72, -90 / 72).
        engine::Vector3 p = world.Find("Brush")->transform()->position();
        EXPECT_NEAR(p.x, 60.0f / 72.0f, 0.03f);
        EXPECT_NEAR(p.y, -90.0f / 72.0f, 0.03f);

        ASSERT_FALSE(window->lastScreenshot().empty()) << "F12 wrote no picture";
        auto shot = engine::PngFile::Load(window->lastScreenshot());
        ASSERT_TRUE(shot.has_value());
        engine::OffscreenTarget offscreen(1280, 720, catalog);
        offscreen.renderer().Draw(window->renderSystem().BuildFrame());
        engine::PngFile::Image headless = offscreen.Pixels();
        ASSERT_EQ(shot->width, headless.width);
        ASSERT_EQ(shot->height, headless.height);

        // Filtering may differ by a few levels along edges; the picture must be the same.
        long far = 0;
        double total = 0;
        for (size_t i = 0; i < headless.pixels.size(); ++i) {
            uint32_t a = shot->pixels[i], b = headless.pixels[i];
            int worst = 0;
            for (int s = 0; s <= 16; s += 8) {
                int d = std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF));
                worst = std::max(worst, d);
                total += d;
            }
            if (worst > 40) ++far;
        }
        double mean = total / (3.0 * double(headless.pixels.size()));
        EXPECT_LT(mean, 2.0);
        EXPECT_LT(double(far) / double(headless.pixels.size()), 0.002) << far << " pixels differ";
        engine::PngFile::Save((dir / "headless.png").string(), headless);
    }
}

// The window's notices as SDL delivers them, pushed into its event queue.
struct NoticeCase {
    const char* name;
    // Queued in this order and then taken by a single PumpEvents; the members after it are what
    // the application must report once all of them are handled.
    std::vector<Uint8> events;
    bool focused, paused;
    engine::AppState state;
};

class WindowNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(WindowNoticeTest, FocusAndMinimisingPauseTheGame) {
    if (!SharedXvfb()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    {
        testing_support::TestWorld world;
        engine::ImageCatalog catalog;
        auto window = engine::SdlWindow::Open(world, catalog, {});
        ASSERT_NE(window, nullptr);
        window->PumpEvents();  // whatever the server said on opening
        auto& app = world.Service<engine::Application>();
        // The server's own notices, taken just above, may have changed either flag, so each case
        // is set to start focused and running.
        app.SetFocus(true);
        app.SetPaused(false);
        for (Uint8 ev : GetParam().events) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = window->windowId();
            e.window.event = ev;
            SDL_PushEvent(&e);
        }
        window->PumpEvents();
        EXPECT_EQ(app.isFocused(), GetParam().focused);
        EXPECT_EQ(app.isPaused(), GetParam().paused);
        EXPECT_EQ(app.appState(), GetParam().state);
    }
}

// Minimising alone takes the focus away and restoring alone gives it back, with no focus notice
// sent. Only minimising leads to Background; a lost focus pauses the game but leaves it in
// Foreground.
INSTANTIATE_TEST_SUITE_P(
    Events, WindowNoticeTest,
    ::testing::Values(
        NoticeCase{
            "unfocused", {SDL_WINDOWEVENT_FOCUS_LOST}, false, true, engine::AppState::Foreground},
        NoticeCase{"refocused",
                   {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                   true,
                   false,
                   engine::AppState::Foreground},
        NoticeCase{
            "minimised", {SDL_WINDOWEVENT_MINIMIZED}, false, true, engine::AppState::Background},
        // Focus coming back to a minimised window does not resume the game; restoring does.
        NoticeCase{"focus while minimised",
                   {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED},
                   false,
                   true,
                   engine::AppState::Background},
        NoticeCase{"restored",
                   {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                   true,
                   false,
                   engine::AppState::Foreground}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "focus
        // while minimised" becomes "focus_while_minimised".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(WindowKeysTest, F11TogglesFullScreenAndCloseQuits) {
    if (!SharedXvfb()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    {
        testing_support::TestWorld world;
        engine::ImageCatalog catalog;
        auto window = engine::SdlWindow::Open(world, catalog, {});
        ASSERT_NE(window, nullptr);
        // Pushes one key press and handles it at once, so the window's state can be read right
        // after the call. The zeroed event leaves repeat at 0, which in SDL marks a fresh press
        // and not a held key.
        auto key = [&](SDL_Keycode k) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.windowID = window->windowId();
            e.key.keysym.sym = k;
            SDL_PushEvent(&e);
            window->PumpEvents();
        };
        key(SDLK_F11);
        EXPECT_TRUE(window->fullscreen());
        key(SDLK_F11);
        EXPECT_FALSE(window->fullscreen());
        // Closing arrives as a window notice and is expected to end up as a quit request on the
        // Application service, which is what the test reads.
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.windowID = window->windowId();
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&close);
        window->PumpEvents();
        EXPECT_TRUE(world.Service<engine::Application>().quitRequested());
    }
}

// The game in its window: frames on real time until --seconds, the picture asked for, and
// the input script played as in a headless run.
TEST(WindowXvfbTest, TheGameInAWindowTakesItsPicturesAndPlaysItsInputScript) {
    // This also leaves DISPLAY set in the environment, which processes started from here inherit.
    if (!SharedXvfb()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    testing_support::TempDir dir("window-run");
    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before the game starts.
    std::ofstream(dir / "offline.txt") << "0 offline\n";
    auto run = testing_support::RunGame(
        "--seconds 1.5 --screenshot-at 0.1 --software-render --out " + (dir / "shots").string() +
        " --data-dir " + (dir / "data").string() + " --trace " + (dir / "t.jsonl").string() +
        " --input " + (dir / "offline.txt").string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // A picture and a trace alone would not show that a window was used, so the output must not
    // speak of a headless run.
    EXPECT_EQ(run.out.find("running headless"), std::string::npos) << run.out;
    auto shot = engine::PngFile::Load((dir / "shots" / "window_shot_001.png").string());
    ASSERT_TRUE(shot.has_value()) << run.out;
    EXPECT_EQ(shot->width, 1280);
    EXPECT_EQ(shot->height, 720);
    bool offline = false;
    for (const auto& e : testing_support::ReadJsonLines(dir / "t.jsonl")) {
        // Trace lines without a "text" entry give an empty string here, so they simply do not
        // match.
        if (e.value("text", "").find("network unavailable") != std::string::npos) offline = true;
    }
    EXPECT_TRUE(offline) << "the script's offline line reached the ads' consent";
}

// Each window launch takes a new seed for the shared random source (so the parent gate asks
// new numbers) and tells it; --seed gives the same seed every time.
TEST(WindowXvfbTest, EachWindowLaunchTakesANewSeedUnlessOneIsGiven) {
    if (!SharedXvfb()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    testing_support::TempDir dir("window-seed");
    auto seedOf = [&](const std::string& extra) {
        auto run = testing_support::RunGame("--frames 1 --software-render --data-dir " +
                                            (dir / "data").string() + extra);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        const std::string told = "Random seed ";
        size_t at = run.out.find(told);
        if (at == std::string::npos) return std::string("none");
        at += told.size();
        return run.out.substr(at, run.out.find(' ', at) - at);
    };
    const std::string first = seedOf(""), second = seedOf("");
    EXPECT_NE(first, "none");
    EXPECT_NE(first, second) << "two launches took the same seed";
    EXPECT_EQ(seedOf(" --seed 7"), "7");
}

}  // namespace
