#pragma once
// The engine's log: three levels, written to standard error and to any capturing sinks
// (tests and the trace read the game's own lines through a sink).

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Keeps every line it receives; for tests.
class CapturingLogSink : public LogSink {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override;
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
};

class Log {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Sinks are not owned; remove a sink before it is destroyed.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // Standard error output; on by default. The driver mode keeps it (stdout stays clean).
    static void SetStderr(bool on);
    // Lowest level written to standard error (tests keep it quiet below warnings).
    static void SetStderrLevel(LogLevel level);
};

// Joins values into a string with operator<<: Str("loaded ", n, " units").
template <class... A>
std::string Str(const A&... a) {
    std::ostringstream out;
    (out << ... << a);
    return out.str();
}

// Adds a sink for the lifetime of this object.
class ScopedLogCapture : public CapturingLogSink {
  public:
    ScopedLogCapture() { Log::AddSink(this); }
    ~ScopedLogCapture() override { Log::RemoveSink(this); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
};

}  // namespace engine
