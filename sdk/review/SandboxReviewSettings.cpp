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
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw engine::SceneError(file, "", "not a JSON object");
    engine::Settings s(doc, file, "");
    SandboxReviewSettings out;
    s.Get("requestSeconds", out.requestSeconds);
    std::string error;
    if (s.Get("requestError", error) && !ReviewErrorCodeFromName(error, out.requestError))
        s.Fail("unknown error code \"" + error + "\"", "requestError");
    s.Get("dialogSeconds", out.dialogSeconds);
    s.Get("launchSucceeds", out.launchSucceeds);
    s.Get("launchDone", out.launchDone);
    if (out.requestSeconds < 0) s.Fail("must not be negative", "requestSeconds");
    if (out.dialogSeconds < 0) s.Fail("must not be negative", "dialogSeconds");
    auto unread = s.UnreadKeys();
    if (!unread.empty()) s.Fail("unknown field", unread.front());
    return out;
}

SandboxReviewSettings SandboxReviewSettings::Load() {
    return sdk::LoadSandboxSettings<SandboxReviewSettings>(
        "review_sandbox.json", "Review sandbox settings", engine::LogLevel::Error);
}

}  // namespace sdk::review
