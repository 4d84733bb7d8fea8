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

namespace {

// Whether text holds a control character: a C0 byte, DEL, or a C1 character (U+0080 to
// U+009F, two bytes in UTF-8), any of which could end a line or drive a terminal.
bool HasControl(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return true;
        if (c == 0xc2 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0x80)
            return true;
    }
    return false;
}

// text with every control character written out: a backslash and n, r, t, x and two hex
// digits, or u00 and two hex digits for a C1 character.
std::string Escaped(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c == 0xc2 && i + 1 < text.size() &&
                   (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0x80) {
            auto d = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += hex[d >> 4];
            out += hex[d & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // One call is one line: nothing in it (a push message's title, a name from a file) can
    // start another line or send a terminal its commands.
    std::string escaped;
    if (HasControl(text)) {
        escaped = Escaped(text);
        text = escaped;
    }
    LogState& s = State();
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
