#pragma once
// One animal's level played from outside: the autoplay from the level's scene for a while, or
// a tap script played over the level, with the trace the run left behind.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>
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

// A suite whose cases all read one autoplayed run of a level, played once for the suite.
// Level names it: kScene, kSeconds (game time enough to reach the waiting room again),
// kTag (the data folder's name) and kOnlyInScene (Where keeps to the level's own scene).
template <class Level>
class LevelAutoplaySuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        run_ = new LevelRun(AutoplayLevel(Level::kScene, Level::kSeconds, Level::kTag));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static const LevelRun& run() { return *run_; }
    // Indices into the trace of the events named ev (while the level's scene is loaded, when
    // the level asks so).
    static std::vector<size_t> Where(const std::string& ev) {
        return run_->Where(ev, Level::kOnlyInScene ? Level::kScene : "");
    }

  private:
    static inline LevelRun* run_ = nullptr;
};

}  // namespace testing_support
