/*
 * Sends a log line to standard error when its level passes the filter, then to the registered
 * sinks in the order they were added. The Log functions all work on one shared state, which holds
 * sinks as plain pointers.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
struct LogState {
    std::vector<LogSink*> sinks;
    bool toStderr = true;
    LogLevel stderrLevel = LogLevel::Info;
};
// Built on first use, so constructors of static objects in other source files can already log.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void CapturingLogSink::Write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

bool CapturingLogSink::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int CapturingLogSink::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // The filter covers standard error alone; with Warning set, Info lines still reach the sinks.
    if (s.toStderr && level >= s.stderrLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                     text.data());
    }
    // A sink may remove itself while writing; iterate by index over the count at entry.
    size_t n = s.sinks.size();
    for (size_t i = 0; i < n && i < s.sinks.size(); ++i) s.sinks[i]->Write(level, text);
}

void Log::AddSink(LogSink* sink) {
    State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    auto& v = State().sinks;
    // A sink added twice goes in one call, and an unknown pointer changes nothing.
    v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

void Log::SetStderr(bool on) {
    State().toStderr = on;
}
void Log::SetStderrLevel(LogLevel level) {
    State().stderrLevel = level;
}

}  // namespace engine
