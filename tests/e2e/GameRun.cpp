/*
 * Starts the executable through a shell pipe, drains its output to the end and then takes the exit
 * code; a separate reader parses a trace file line by line.
 */
#include "e2e/GameRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

namespace testing_support {

GameRun RunGame(const std::string& args, bool quietErrors) {
    std::string cmd = DENTIST_EXE;
    cmd += " " + args + (quietErrors ? " 2>/dev/null" : " 2>&1");
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    // A shell that did not exit normally gives -1, as a failed popen does.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace testing_support
