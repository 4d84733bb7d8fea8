// The whole round at the narrowest and the widest screen shapes: every animal finishes with the
// same reports, phases and parts, on the same frames, as on each other (the levels' goals
// are exact counts; the screen's shape changes only what is seen around the play area).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace {

using nlohmann::json;

struct ShapedRound {
    int exitCode = -1;
    std::string out;
    std::vector<json> play;  // the report, phase, step, part and end panel events
};

ShapedRound PlayAt(const std::string& size) {
    auto dir = testing_support::MakeTempDir("shape");
    std::string trace = (dir / "t.jsonl").string();
    auto run = testing_support::RunGame("--headless --autoplay --seconds 800 --size " + size +
                                            " --trace " + trace + " --data-dir " + dir.string(),
                                        true);
    ShapedRound r{run.exitCode, run.out, {}};
    for (json& e : testing_support::ReadJsonLines(trace)) {
        const std::string ev = e.value("ev", "");
        if (ev == "report" || ev == "phase" || ev == "step" || ev == "part" || ev == "end_panel")
            r.play.push_back(std::move(e));
    }
    std::filesystem::remove_all(dir);
    return r;
}

TEST(ScreenShapesAutoplay, EveryAnimalFinishesAlikeOnAFourByThreeAndATwentyOneByNineScreen) {
    const ShapedRound narrow = PlayAt("1600x1200");
    const ShapedRound wide = PlayAt("2520x1080");
    for (const ShapedRound* r : {&narrow, &wide}) {
        EXPECT_EQ(r->exitCode, 0) << r->out;
        for (const char* animal : {"crocodile", "gorilla", "hippo", "lion"})
            EXPECT_NE(r->out.find(std::string(animal) + ": completed in "), std::string::npos)
                << r->out;
    }
    ASSERT_GT(narrow.play.size(), 1000u);
    EXPECT_EQ(narrow.play, wide.play);
}

}  // namespace
