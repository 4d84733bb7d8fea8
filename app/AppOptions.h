#pragma once
// The dentist command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    bool checkAssets = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    // --seed: headless and driver runs take 1 when it is not given, so every run repeats;
    // a window run without it takes a seed from the system's entropy (AppRun logs it).
    std::optional<uint64_t> seed;
    std::string dataDir;  // empty: the player's data folder
    std::string scene;    // empty: build index 0
    bool offline = false;
    bool driver = false;
    bool autoplay = false;
    std::string trace;  // --trace FILE
    std::string input;  // --input FILE
    // Pictures: --screenshot-every S and --screenshot-at T (game seconds; several after one
    // flag, between commas, or the flag repeated) write PNGs to --out; headless they come
    // from the off-screen renderer. --size WxH is the window's size, or the pictures' size
    // headless (0: 1280 x 720 window, 1920 x 1080 pictures). --software-render keeps the
    // window off the GPU.
    std::optional<double> screenshotEvery;
    std::vector<double> screenshotAt;
    std::string out = "screenshots";
    int width = 0, height = 0;
    bool softwareRender = false;
};

// Parses argv; returns nullopt after printing help or an error (exit code in *exitCode).
std::optional<AppOptions> ParseOptions(int argc, char** argv, int* exitCode);

}  // namespace app
