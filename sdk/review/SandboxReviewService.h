#pragma once
// The stand-in review service of one world (world.Service<SandboxReviewService>()). A
// request answers after the configured seconds of game time with the configured error; a
// launch shows the dialog (dialog(), for a renderer) until CloseDialog() or the configured
// seconds, then reports the configured success and done flags. Answers are delivered in
// the world's Update phase; one dialog shows at a time (a launch while one shows answers at
// once as not successful and done).

#include <deque>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "sdk/review/ReviewDialogPresentation.h"
#include "sdk/review/ReviewService.h"
#include "sdk/review/SandboxReviewSettings.h"

namespace sdk::review {

class SandboxReviewService : public ReviewService,
                             public engine::WorldSystem,
                             public engine::Object {
  public:
    explicit SandboxReviewService(engine::World& world);
    ~SandboxReviewService() override;

    void Configure(const SandboxReviewSettings& settings) { settings_ = settings; }
    const SandboxReviewSettings& settings() const { return settings_; }

    // --- ReviewService ---
    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override;

    // The dialog showing now, if any.
    std::optional<ReviewDialogPresentation> dialog() const;
    // The player leaves the dialog now (it answers in the next Update).
    void CloseDialog();

    int requestCount() const { return requests_; }
    int launchCount() const { return launches_; }

    // --- WorldSystem ---
    void Update() override;

  private:
    struct PendingRequest {
        double due;
        RequestCallback done;
    };
    struct Dialog {
        double due;
        ReviewInfo info;
        LaunchCallback done;
    };
    double Now() const;

    engine::World& world_;
    SandboxReviewSettings settings_;
    std::deque<PendingRequest> pending_;
    std::optional<Dialog> dialog_;
    int nextId_ = 1;
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace sdk::review
