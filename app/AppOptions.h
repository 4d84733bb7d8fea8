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
    uint64_t seed = 1;
    std::string dataDir;  // empty: the player's data folder
    std::string scene;    // empty: build index 0
    bool offline = false;
    bool driver = false;
    bool autoplay = false;
    std::string trace;  // --trace FILE
    std::string input;  // --input FILE
};

// Parses argv; returns nullopt after printing help or an error (exit code in *exitCode).
std::optional<AppOptions> ParseOptions(int argc, char** argv, int* exitCode);

}  // namespace app
