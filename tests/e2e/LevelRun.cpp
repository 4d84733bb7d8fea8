/*
 * Plays a level in a headless run with its own temporary folder, loads the trace into memory and
 * deletes the folder. Where then filters that trace by event name and, if asked, by the scene
 * loaded at the time.
 */
#include "e2e/LevelRun.h"

#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "e2e/GameRun.h"

namespace testing_support {

std::vector<size_t> LevelRun::Where(const std::string& ev, const std::string& scene) const {
    std::vector<size_t> at;
    bool inLevel = scene.empty();
    for (size_t i = 0; i < trace.size(); ++i) {
        const auto& e = trace[i];
        // The flag changes before the match, so a search for "scene" events includes the one that
        // enters the level but not the one that leaves it.
        if (!scene.empty() && e.value("ev", "") == "scene") inLevel = e.value("name", "") == scene;
        if (inLevel && e.value("ev", "") == ev) at.push_back(i);
    }
    return at;
}

LevelRun AutoplayLevel(const std::string& scene, int seconds, const std::string& tag) {
    auto dir = MakeTempDir(tag);
    const std::string trace = (dir / "t.jsonl").string();
    auto run =
        RunGame("--headless --scene " + scene + " --autoplay --seconds " + std::to_string(seconds) +
                " --seed 3 --trace " + trace + " --data-dir " + dir.string());
    // The trace file lies inside dir, so it is read before the folder is removed.
    LevelRun r{run.exitCode, run.out, ReadJsonLines(trace)};
    std::filesystem::remove_all(dir);
    return r;
}

LevelRun PlayScript(const std::string& scene, int seconds, const std::string& script,
                    const std::string& tag) {
    auto dir = MakeTempDir(tag);
    const std::string trace = (dir / "t.jsonl").string();
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(dir / "script.txt") << script;
    auto run = RunGame("--headless --scene " + scene + " --seconds " + std::to_string(seconds) +
                       " --input " + (dir / "script.txt").string() + " --trace " + trace +
                       " --data-dir " + dir.string());
    LevelRun r{run.exitCode, run.out, ReadJsonLines(trace)};
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace testing_support
