#pragma once
// The collapsible native panel of a level: the ad manager finds it (INativeAdPresenter) and
// binds its Native unit's ad, which slides the panel in from below (from its anchored y
// hiddenY to shownY in 0.5 s, linear) and hides the banner. The close button (Hide) slides it
// away in 0.1 s and hides it at once, starts the collapse cool-down, has the manager reload
// its native ad and shows the banner again. The ad stays the manager's.
//
// Where the panel comes in is the level's: each level scene places it in a corner its play
// leaves free (never over the mouth, the teeth, the tools, the tables, the progress bar, the
// countdown or the back button), anchored to the screen's edges, with hiddenY below the
// screen's bottom edge.
//
// Scene files: { "type": "NativeAdPresenter", "nativePanel": "Panel", "icon": ...,
//   "headline": ..., "body": ..., "callToAction": ..., "txtAdvertiser": ...,
//   "adChoicesLogo": ..., "mainImage": ..., "starRatingBar": ..., "adBadge": ...,
//   "closeButton": "Panel/Close", "hiddenY": -430, "shownY": 376 } (nativePanel needs a
//   RectTransform).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ads/INativeAdPresenter.h"

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

namespace game::ads {

class NativeAdPresenter : public engine::Component, public INativeAdPresenter {
  public:
    static constexpr float HIDDEN_Y = -430.0f;
    static constexpr float SHOWN_Y = 376.0f;
    static constexpr float SLIDE_IN = 0.5f;
    static constexpr float SLIDE_OUT = 0.1f;

    void BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad) override;
    // The close button.
    void Hide();
    // The panel's anchored y off screen and slid in.
    float hiddenY() const { return hiddenY_; }
    float shownY() const { return shownY_; }

    engine::Ref<engine::RawImage> icon, adChoicesLogo, mainImage, adBadge;
    engine::Ref<engine::Text> headline, body, callToAction, txtAdvertiser;
    engine::Ref<engine::Image> starRatingBar;
    engine::Ref<engine::RectTransform> nativePanel;
    engine::Ref<engine::GameObject> closeButton;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void OnDestroy() override;

  private:
    void SlideTo(float y, float duration);
    engine::Routine Slide(float y, float duration);

    std::string iconPath_, headlinePath_, bodyPath_, ctaPath_, advertiserPath_, choicesPath_,
        imagePath_, ratingPath_, badgePath_, panelPath_, closePath_;
    engine::Ref<engine::Button> boundClose_;
    engine::RoutineHandle slide_;
    float hiddenY_ = HIDDEN_Y;
    float shownY_ = SHOWN_Y;
};

}  // namespace game::ads
