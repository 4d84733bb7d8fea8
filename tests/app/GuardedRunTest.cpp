// What the executable does with an error that nothing inside the game caught.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "app/GuardedRun.h"
#include "engine/core/Errors.h"

// An error that escapes the game ends it with one line on standard error and a code of its
// own, never silently.
TEST(GuardedRun, AnEscapedErrorIsToldInOneLineWithItsOwnExitCode) {
    struct Case {
        const char* name;
        std::function<int()> run;
        int code;
        std::string line;
    };
    const Case cases[] = {
        {"finishes", [] { return 3; }, 3, ""},
        {"standard", []() -> int { throw std::runtime_error("the scene file is unreadable"); },
         app::kEscapedError, "dentist: stopped by an error: the scene file is unreadable\n"},
        {"engine", []() -> int { throw engine::MissingObject("no object at \"Hippo/Mouth\""); },
         app::kEscapedError,
         "dentist: stopped by an error: missing: no object at \"Hippo/Mouth\"\n"},
        {"other", []() -> int { throw 42; }, app::kEscapedError,
         "dentist: stopped by an error of unknown kind\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(app::GuardedRun(c.run, err), c.code) << c.name;
        EXPECT_EQ(err.str(), c.line) << c.name;
    }
    EXPECT_NE(app::kEscapedError, 0);
}
