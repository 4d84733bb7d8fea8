#pragma once
// One animal's level played from outside: the autoplay from the level's scene for a while, or
// a tap script played over the level, with the trace the run left behind.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct LevelRun {
    int exitCode = -1;
    std::string out;
    std::vector<nlohmann::json> trace;

    // Indices into the trace of the events named ev; with a scene, only while that scene is
    // loaded.
    std::vector<size_t> Where(const std::string& ev, const std::string& scene = "") const;
};

// `--autoplay --seed 3` from scene for the given seconds, in a fresh data folder.
LevelRun AutoplayLevel(const std::string& scene, int seconds, const std::string& tag);
// scene for the given seconds with the input script, in a fresh data folder.
LevelRun PlayScript(const std::string& scene, int seconds, const std::string& script,
                    const std::string& tag);

}  // namespace testing_support
