/*
 * Builds the review sandbox settings from JSON. Fields are read over the built-in defaults, then
 * checked, and the loader shared by the sandboxes supplies the file.
 */
#include "sdk/review/SandboxReviewSettings.h"

#include "sdk/SandboxSettingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace sdk::review {

SandboxReviewSettings SandboxReviewSettings::FromJson(std::string_view json,
                                                      const std::string& file) {
    sdk::SandboxSettingsFile file_(json, file);
    const engine::Settings& s = file_.root();
    SandboxReviewSettings out;
    s.Get("requestSeconds", out.requestSeconds);
    std::string error;
    // The name is looked up only if the field was given; otherwise the default NoError stands.
    if (s.Get("requestError", error) && !ReviewErrorCodeFromName(error, out.requestError))
        s.Fail("unknown error code \"" + error + "\"", "requestError");
    s.Get("dialogSeconds", out.dialogSeconds);
    s.Get("launchSucceeds", out.launchSucceeds);
    s.Get("launchDone", out.launchDone);
    // Zero is accepted: the answer is then due at once and goes out in the next Update.
    sdk::SandboxSettingsFile::NonNegative(s, "requestSeconds", out.requestSeconds);
    sdk::SandboxSettingsFile::NonNegative(s, "dialogSeconds", out.dialogSeconds);
    // Must follow every Get above, since a field not read by then counts as unknown.
    sdk::SandboxSettingsFile::RejectUnread(s);
    return out;
}

SandboxReviewSettings SandboxReviewSettings::Load() {
    return sdk::LoadSandboxSettings<SandboxReviewSettings>(
        "review_sandbox.json", "Review sandbox settings", engine::LogLevel::Error);
}

}  // namespace sdk::review
