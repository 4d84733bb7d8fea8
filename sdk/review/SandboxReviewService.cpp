/*
 * Plays the store's review flow on the world's game time. Requests queue with a due time and a
 * launch fills the single dialog slot; Update, called by the world, hands out what has come due.
 * Callbacks run inside Update, except for a launch refused because a dialog is already up.
 */
#include "sdk/review/SandboxReviewService.h"

#include <utility>

#include "engine/core/Log.h"

namespace sdk::review {

SandboxReviewService::SandboxReviewService(engine::World& world)
    : world_(world), settings_(SandboxReviewSettings::Load()) {
    world_.AddSystem(this);
}

SandboxReviewService::~SandboxReviewService() {
    world_.RemoveSystem(this);
}

double SandboxReviewService::Now() const {
    return static_cast<double>(world_.time().timeUs) / 1e6;
}

void SandboxReviewService::RequestReviewFlow(RequestCallback done) {
    ++requests_;
    // The due time is fixed now, but the error is read from the settings only on delivery.
    pending_.push_back({Now() + settings_.requestSeconds, std::move(done)});
}

void SandboxReviewService::LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) {
    ++launches_;
    if (dialog_) {
        // The store shows one dialog at a time; a second launch ends at once.
        if (done) done(LaunchResult{false, true});
        return;
    }
    dialog_ = Dialog{Now() + settings_.dialogSeconds, info, std::move(done)};
}

std::optional<ReviewDialogPresentation> SandboxReviewService::dialog() const {
    if (!dialog_) return std::nullopt;
    double left = dialog_->due - Now();
    return ReviewDialogPresentation{dialog_->info.id, left > 0 ? left : 0,
                                    settings_.launchSucceeds};
}

void SandboxReviewService::CloseDialog() {
    // Only the due time moves, so closing early reports the same configured flags as running out.
    if (dialog_) dialog_->due = Now();
}

void SandboxReviewService::Update() {
    double now = Now();
    // Answers handed out in this pass; callbacks may request or launch again.
    while (!pending_.empty() && pending_.front().due <= now) {
        // Taken off the queue before its callback runs, so a request made inside it joins the
        // back; with requestSeconds 0 that one is answered in this same pass.
        PendingRequest r = std::move(pending_.front());
        pending_.pop_front();
        ReviewFlowResult result;
        result.error = settings_.requestError;
        if (result.error == ReviewErrorCode::NoError) result.info.id = nextId_++;
        if (r.done) r.done(result);
    }
    if (dialog_ && dialog_->due <= now) {
        LaunchCallback done = std::move(dialog_->done);
        // The slot is emptied before the callback, which may then launch again without being
        // refused.
        dialog_.reset();
        if (done) done(LaunchResult{settings_.launchSucceeds, settings_.launchDone});
    }
}

}  // namespace sdk::review
