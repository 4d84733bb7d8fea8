/*
 * Runs the game as a child process and talks to it over two pipes, a JSON command out and one line
 * back. The constructor reads the child's first line as its greeting; after that Send takes the
 * next line as the answer, so commands must go one at a time.
 */
#include "e2e/DriverSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "TestWorld.h"

namespace testing_support {

DriverSession::DriverSession(const std::vector<std::string>& args, const std::string& dataDir) {
    ownDataDir_ = dataDir.empty();
    dataDir_ = ownDataDir_ ? MakeTempDir("driver").string() : dataDir;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        std::vector<std::string> argv = {DENTIST_EXE, "--driver", "--data-dir", dataDir_};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargs;
        // These pointers look into argv's strings, so argv must be complete before they are taken.
        for (auto& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        execv(cargs[0], cargs.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    std::string first = ReadLine();
    ready_ = nlohmann::json::parse(first, nullptr, false);
}

DriverSession::~DriverSession() {
    if (!finished_) Finish();
    if (!ownDataDir_) return;
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

// Blocks until a whole line is in. One read may bring "a\nb": "a" is returned and "b" waits in
// buffer_ for the next call. At end of stream or on an error it returns what is left, perhaps
// nothing.
std::string DriverSession::ReadLine() {
    for (;;) {
        size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        char buf[4096];
        ssize_t n = read(fromChild_, buf, sizeof buf);
        if (n <= 0) {
            std::string rest = buffer_;
            buffer_.clear();
            return rest;
        }
        buffer_.append(buf, static_cast<size_t>(n));
    }
}

nlohmann::json DriverSession::Send(const std::string& line) {
    std::string l = line + "\n";
    if (write(toChild_, l.data(), l.size()) < 0) return {{"unparsed", "write failed"}};
    std::string answer = ReadLine();
    auto j = nlohmann::json::parse(answer, nullptr, false);
    if (j.is_discarded()) return {{"unparsed", answer}};
    return j;
}

int DriverSession::Finish() {
    if (finished_) return exitCode_;
    finished_ = true;
    // Closed before the wait: a child still reading commands sees end of input instead of blocking
    // forever.
    if (toChild_ >= 0) close(toChild_);
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (fromChild_ >= 0) close(fromChild_);
    return exitCode_;
}

}  // namespace testing_support
