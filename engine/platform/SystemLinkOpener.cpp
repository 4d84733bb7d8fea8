#include "engine/platform/SystemLinkOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The program's full path from PATH, found before forking so the child only calls exec.
std::optional<std::string> FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

}  // namespace

bool SystemLinkOpener::Run(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    auto program = FindProgram(argv[0]);
    if (!program) {
        Log::Error(Str("OpenURL: no link handler \"", argv[0], "\" on this system"));
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);

    pid_t child = ::fork();
    if (child < 0) {
        if (devnull >= 0) ::close(devnull);
        Log::Error("OpenURL: could not start the link handler");
        return false;
    }
    if (child == 0) {
        // The intermediate child starts the handler and exits at once, so the handler is
        // adopted by init and never becomes our zombie.
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            if (devnull >= 0) {
                ::dup2(devnull, STDIN_FILENO);
                ::dup2(devnull, STDOUT_FILENO);
            }
            // The handler gets none of the game's files (trace, preferences, window), even
            // ones opened without close-on-exec.
            ::close_range(3, ~0U, 0);
            ::execv(program->c_str(), args.data());
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    if (devnull >= 0) ::close(devnull);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
