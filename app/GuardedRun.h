#pragma once
// The executable's last line of defence: runs the game and, when an error escapes it, tells
// what it was in one line on `err` ("dentist: stopped by an error: ...") and answers
// kEscapedError instead of ending the process without a word.

#include <functional>
#include <iosfwd>

namespace app {

inline constexpr int kEscapedError = 70;

int GuardedRun(const std::function<int()>& run, std::ostream& err);

}  // namespace app
