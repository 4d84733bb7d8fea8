/*
 * Hands out the installed review service, or else looks up the current world's sandbox on each
 * call, caching nothing across worlds.
 */
#include "sdk/review/InAppReview.h"

#include "engine/core/World.h"
#include "sdk/review/SandboxReviewService.h"

namespace sdk::review {

namespace {
ReviewService* g_installed = nullptr;
}

ReviewService& InAppReview::Get() {
    if (g_installed) return *g_installed;
    return engine::World::Get().Service<SandboxReviewService>();
}

void InAppReview::Install(ReviewService* service) {
    g_installed = service;
}

}  // namespace sdk::review
