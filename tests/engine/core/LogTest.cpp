// A log call is one line: control characters in what it tells (a push message's title, a
// name read from a file) are written out, so nothing can forge another line or drive the
// terminal.

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, ControlCharactersAreWrittenOutAndTheRestIsKept) {
    struct Case {
        std::string text, logged;
    } cases[] = {
        {"plain 🦷 text", "plain 🦷 text"},
        {"title\n[error] forged line", "title\\n[error] forged line"},
        {"back\rover", "back\\rover"},
        {"tab\there", "tab\\there"},
        {"\x1b[2Jclear", "\\x1b[2Jclear"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"csi \xc2\x9b"
         "31m",
         "csi \\u009b31m"},
        {"é and \xc2\xa0 stay", "é and \xc2\xa0 stay"},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Log::Info(c.text);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, c.logged);
    }
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

}  // namespace
