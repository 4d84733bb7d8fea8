#pragma once
// Runs `dentist --driver ...` as a child process and talks to it line by line, as an
// outside tool would.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

class DriverSession {
  public:
    // Extra command-line arguments after --driver (--data-dir is added by the session: a
    // new folder, removed at the end, unless dataDir names one that outlives the session, so
    // a second session plays a restart on the same player's data).
    explicit DriverSession(const std::vector<std::string>& args = {},
                           const std::string& dataDir = "");
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // The first line the game printed ({"ready":true,...}).
    const nlohmann::json& ready() const { return ready_; }
    // Sends one line and reads one answer line (parsed; a non-JSON answer is a test failure
    // reported as {"unparsed": text}).
    nlohmann::json Send(const std::string& line);
    nlohmann::json SendJson(const nlohmann::json& cmd) { return Send(cmd.dump()); }
    // Closes the game's input and waits; returns its exit code.
    int Finish();
    const std::string& dataDir() const { return dataDir_; }

  private:
    std::string ReadLine();
    int pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    std::string buffer_;
    std::string dataDir_;
    bool ownDataDir_ = true;
    nlohmann::json ready_;
    bool finished_ = false;
    int exitCode_ = -1;
};

}  // namespace testing_support
