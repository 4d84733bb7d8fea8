/*
 * Turns settings text into a checked JSON tree and offers the checks a settings reader applies to
 * it. The constructor parses and wraps the root; readers then fetch fields, and RejectUnread
 * belongs last, since it goes by which keys have been read.
 */
#include "sdk/SandboxSettingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"

namespace sdk {

SandboxSettingsFile::SandboxSettingsFile(std::string_view text, const std::string& file) {
    try {
        doc_ = std::make_unique<nlohmann::json>(engine::JsonText::Parse(text));
    } catch (const engine::JsonTextError& e) {
        // Rethrown as SceneError so that a syntax error carries the file name like the later field
        // errors.
        throw engine::SceneError(file, e.path(), e.what());
    }
    if (!doc_->is_object()) throw engine::SceneError(file, "", "not a JSON object");
    root_ = std::make_unique<engine::Settings>(*doc_, file, "");
}

// Defined here because deleting doc_ needs the complete JSON type, which the header only
// forward-declares.
SandboxSettingsFile::~SandboxSettingsFile() = default;

std::optional<engine::Settings> SandboxSettingsFile::Object(const engine::Settings& s,
                                                            std::string_view key) {
    if (!s.Has(key)) return std::nullopt;
    engine::Settings child = s.Child(key);
    RequireObject(child);
    return child;
}

void SandboxSettingsFile::RequireObject(const engine::Settings& s) {
    if (!s.IsObject()) s.Fail("must be an object");
}

void SandboxSettingsFile::RejectUnread(const engine::Settings& s) {
    auto unread = s.UnreadKeys();
    if (!unread.empty()) s.Fail("unknown field", unread.front());
}

void SandboxSettingsFile::NonNegative(const engine::Settings& s, std::string_view key,
                                      double value) {
    if (value < 0) s.Fail("must not be negative", key);
}

std::string SandboxSettingsFile::Shown(const char* fileName) {
    return std::string("assets/config/") + fileName;
}

}  // namespace sdk
