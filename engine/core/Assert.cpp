/*
 * Keeps one process-wide switch, first set from DENTIST_ASSERTS, that decides whether a failed
 * check aborts or is only logged. It is read at each failure, so SetEnabled applies from the next
 * one.
 */
#include "engine/core/Assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

#ifndef DENTIST_ASSERTS
#define DENTIST_ASSERTS 0
#endif

namespace engine {

namespace {
std::atomic<bool>& Flag() {
    static std::atomic<bool> on{DENTIST_ASSERTS != 0};
    return on;
}
}  // namespace

bool Assert::enabled() {
    return Flag().load();
}

void Assert::SetEnabled(bool on) {
    Flag().store(on);
}

void Assert::Fail(std::string_view message) {
    if (enabled()) {
        std::string line = Str("engine check failed: ", message, "\n");
        std::fputs(line.c_str(), stderr);
        // Flushed first because abort need not write out buffered output.
        std::fflush(stderr);
        std::abort();
    }
    Log::Error(Str("engine check failed: ", message));
}

}  // namespace engine
