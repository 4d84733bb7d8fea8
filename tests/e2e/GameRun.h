#pragma once
// Runs the dentist executable as an outside tool would and collects what it left behind:
// its exit code, its output, and the JSON lines of a trace or analytics file.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct GameRun {
    int exitCode = -1;
    std::string out;  // standard output (and standard error unless quietErrors)
};

// `args` follow the executable's path on a shell command line.
GameRun RunGame(const std::string& args, bool quietErrors = false);
// One parsed object per non-empty line; empty when the file is missing.
std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file);

}  // namespace testing_support
