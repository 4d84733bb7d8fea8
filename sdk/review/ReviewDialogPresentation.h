#pragma once
// The review dialog as a renderer draws it while the sandbox shows one.

namespace sdk::review {

struct ReviewDialogPresentation {
    int reviewId = 0;         // the request it was launched with
    double secondsLeft = 0;   // until it answers by itself
    bool willSucceed = true;  // the success flag it will report
};

}  // namespace sdk::review
