#pragma once
// The store's in-app review service as the game sees it: ask for a review flow, then launch
// the review dialog with what the request gave. Both answer later, on the main thread.

#include <functional>
#include <string>

namespace sdk::review {

enum class ReviewErrorCode {
    NoError,
    NetworkError,
    StoreNotFound,
    InvalidRequest,
    ErrorRequestingFlow,
    ErrorLaunchingFlow,
};

// "NoError", "StoreNotFound", ...
const char* ReviewErrorCodeName(ReviewErrorCode code);
// The code named name; false (code untouched) for an unknown name.
bool ReviewErrorCodeFromName(const std::string& name, ReviewErrorCode& code);

// What a successful request hands to the launch.
struct ReviewInfo {
    int id = 0;
};

// The answer of a request: Error() is NoError exactly when info can be launched.
struct ReviewFlowResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

// The answer of a launch: the dialog went through (success) and has finished (done).
struct LaunchResult {
    bool isSuccessful = false;
    bool isDone = false;
};

class ReviewService {
  public:
    using RequestCallback = std::function<void(const ReviewFlowResult&)>;
    using LaunchCallback = std::function<void(const LaunchResult&)>;

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(RequestCallback done) = 0;
    // Shows the review dialog for info; done when the player has left it.
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) = 0;
};

}  // namespace sdk::review
