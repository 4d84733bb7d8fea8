#pragma once
// The review service the game talks to. Until one is installed, the sandbox service of the
// current world serves (one per world, configured from assets/config/review_sandbox.json).

#include "sdk/review/ReviewService.h"

namespace sdk::review {

class InAppReview {
  public:
    // Throws engine::MissingObject when nothing is installed and no world is running.
    static ReviewService& Get();
    // Not owned; null restores the world's sandbox.
    static void Install(ReviewService* service);
};

}  // namespace sdk::review
