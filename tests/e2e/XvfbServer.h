#pragma once
// A private X server for the window test and the window benchmark: Xvfb on a display number
// it picks itself (-displayfd), and child processes that are killed and reaped on the way out.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

inline bool Installed(const char* tool) {
    std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// A child process, killed (if still running) and reaped when this goes.
class Child {
  public:
    explicit Child(std::vector<std::string> argv, int keepFd = -1) {
        pid_ = fork();
        if (pid_ == 0) {
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            for (int fd = 3; fd < 256; ++fd)
                if (fd != keepFd) close(fd);
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ > 0 && running()) kill(pid_, SIGTERM);
        if (pid_ > 0 && !reaped_) waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool running() {
        if (reaped_) return false;
        int status = 0;
        pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == 0) return true;
        reaped_ = true;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    int exitCode() const { return exitCode_; }

  private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int exitCode_ = -1;
};

// Xvfb on a display number it picks itself (-displayfd): ready once it has written it.
class Xvfb {
  public:
    explicit Xvfb(const std::string& screen = "1280x720x24") {
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     screen, "-nolisten", "tcp"},
            fds[1]);
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    const std::string& display() const { return display_; }

  private:
    std::unique_ptr<Child> server_;
    std::string display_;
};

// One server for the whole process, started on first use (SDL's video, once started, keeps
// its connection to the display until the process ends), with DISPLAY pointing at it. Null
// when Xvfb is not installed or does not start.
inline const Xvfb* SharedXvfb() {
    static const Xvfb* server = [] {
        if (!Installed("Xvfb")) return static_cast<Xvfb*>(nullptr);
        static Xvfb x("1920x1080x24");
        if (x.display().empty()) return static_cast<Xvfb*>(nullptr);
        setenv("DISPLAY", x.display().c_str(), 1);
        return &x;
    }();
    return server;
}

}  // namespace testing_support
