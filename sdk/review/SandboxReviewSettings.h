#pragma once
// Settings of the sandbox review service, read from assets/config/review_sandbox.json:
//
//   { "requestSeconds": 0.5, "requestError": "NoError",
//     "dialogSeconds": 3.0, "launchSucceeds": true, "launchDone": true }
//
// requestError names the error every request answers with ("NoError" lets it through);
// dialogSeconds is how long the dialog stays up when nobody closes it; launchSucceeds and
// launchDone are the flags its completion reports. Every field is optional; unknown fields
// and mistyped or out-of-range values are errors naming the file and the JSON path.

#include <string>
#include <string_view>

#include "sdk/review/ReviewService.h"

namespace sdk::review {

class SandboxReviewSettings {
  public:
    double requestSeconds = 0.5;  // game seconds from request to answer
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    double dialogSeconds = 3.0;  // game seconds the dialog shows before it answers
    bool launchSucceeds = true;
    bool launchDone = true;

    // Throws engine::SceneError naming file and path on a bad document.
    static SandboxReviewSettings FromJson(std::string_view json, const std::string& file);
    // assets/config/review_sandbox.json; the defaults above (with an error logged) when the
    // file is missing or bad.
    static SandboxReviewSettings Load();
};

}  // namespace sdk::review
