#pragma once
// The one reader of the sandbox services' settings files in assets/config/. A file must be
// one JSON object, nested no deeper than the engine's limit, with no field nobody reads and
// no negative time; each error names the file and the JSON path. LoadSandboxSettings reads
// one file: a missing file gives the defaults (and, when asked, a log line at that level); a
// file that does not parse or check gives one logged error and the defaults. S provides
// `static S FromJson(std::string_view text, const std::string& file)`, throwing on bad input.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace sdk {

class SandboxSettingsFile {
  public:
    // Parses text; throws engine::SceneError (file and path) unless it is one JSON object.
    SandboxSettingsFile(std::string_view text, const std::string& file);
    ~SandboxSettingsFile();
    SandboxSettingsFile(const SandboxSettingsFile&) = delete;
    SandboxSettingsFile& operator=(const SandboxSettingsFile&) = delete;

    const engine::Settings& root() const { return *root_; }

    // The object under key, or nullopt when the key is absent; null or any other value fails.
    static std::optional<engine::Settings> Object(const engine::Settings& s, std::string_view key);
    // Fails unless s itself is an object.
    static void RequireObject(const engine::Settings& s);
    // Fails at the first field of s that no read touched.
    static void RejectUnread(const engine::Settings& s);
    // Fails at key when value is below zero.
    static void NonNegative(const engine::Settings& s, std::string_view key, double value);

    // How files are named in errors: "assets/config/NAME".
    static std::string Shown(const char* fileName);

  private:
    std::unique_ptr<nlohmann::json> doc_;
    std::unique_ptr<engine::Settings> root_;
};

template <class S>
S LoadSandboxSettings(const char* fileName, const char* what,
                      std::optional<engine::LogLevel> whenMissing = std::nullopt) {
    auto path = engine::Assets::ConfigPath(fileName);
    std::string shown = SandboxSettingsFile::Shown(fileName);
    auto text = engine::Assets::ReadText(path);
    if (!text) {
        if (whenMissing)
            engine::Log::Write(*whenMissing,
                               engine::Str(what, " not found: ", shown, "; using defaults"));
        return S{};
    }
    try {
        return S::FromJson(*text, shown);
    } catch (const std::bad_alloc&) {
        engine::Log::Error(engine::Str(what, ": ", shown, ": not enough memory to read it"));
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str(what, ": ", e.what(), "; using defaults"));
    }
    return S{};
}

}  // namespace sdk
