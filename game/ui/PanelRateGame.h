#pragma once
// The rating panel that remembers the player's answer. Its star buttons (engine UI buttons
// below the panel, named in the scene) call Rate14 for one to four stars and Rate5 for five.
// Any rating stores "Rate_Us" = 1 (the panel is not offered again) and switches the panel
// off; five stars also store "rate" = 1 and open the store's review dialog (behind the
// parent gate).
//
// Every rating, from this panel or from PanelRate, is reported through ReportRating, which
// sends the analytics event "rate_game" with the stars and raises RatingReported.
//
// Scene file: { "type": "PanelRateGame", "rate14Buttons": ["Stars/Star1", ...],
//               "rate5Button": "Stars/Star5" }  (paths below the panel's object)

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game::ui {

class PanelRateGame : public engine::Component {
  public:
    static constexpr const char* RATE_US_KEY = "Rate_Us";
    static constexpr const char* RATE_KEY = "rate";
    static constexpr int LOWER_RATING = 4;  // reported for any of the four lower stars

    void Rate14();
    void Rate5();

    // Hands over to the store's review dialog once a grown-up has answered the parent gate:
    // asks the review service for a review flow and, when it comes, launches the dialog;
    // logs "Handle error when loading review prompt" when the request fails and
    // "LaunchReviewFlow: <success> <done> <request error>" when the dialog ends. Nothing of
    // it refers to the panel, which may be gone by then.
    static void StartReviewFlow();
    // Reports a rating of rate stars.
    static void ReportRating(int rate);
    static inline engine::Event<int> RatingReported;

    void Start() override;
    void OnDestroy() override;
    void Read(const engine::Settings& s) override;

  private:
    static void RequestReview();
    void Bind(const std::string& path, void (PanelRateGame::*action)());

    std::vector<std::string> _rate14Paths;
    std::string _rate5Path;
    std::vector<engine::Ref<engine::Button>> _bound;
};

}  // namespace game::ui
