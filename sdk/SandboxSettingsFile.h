#pragma once
// Reads a sandbox service's settings file from assets/config/. A missing file gives the
// defaults (and, when asked, a log line at that level); a file that does not parse or check
// gives a logged error naming the service and the defaults. S provides
// `static S FromJson(const std::string& text, const std::string& file)`, throwing on bad input.

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace sdk {

template <class S>
S LoadSandboxSettings(const char* fileName, const char* what,
                      std::optional<engine::LogLevel> whenMissing = std::nullopt) {
    auto path = engine::Assets::ConfigPath(fileName);
    auto text = engine::Assets::ReadText(path);
    if (!text) {
        if (whenMissing)
            engine::Log::Write(
                *whenMissing, engine::Str(what, " not found: ", path.string(), "; using defaults"));
        return S{};
    }
    try {
        return S::FromJson(*text, path.string());
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str(what, ": ", e.what()));
        return S{};
    }
}

}  // namespace sdk
