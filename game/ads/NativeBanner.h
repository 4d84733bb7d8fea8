#pragma once
// The native banner of CanvasNative. Show() asks for a native ad with its own unit identifier
// (or, with GameConfig::UseBannerNative off, loads the ad manager's SDK banners); a loaded ad
// hides the SDK banners and is drawn in the panel; a failed one falls back to the SDK banners.
// Hide() takes everything away and drops the ad; HideNative() hides the panel only.
//
// Scene files: { "type": "NativeBanner", "nativePanel": "Panel", "Ad_Title": "Panel/Title",
//   "Ad_Calltoactiontext": ..., "Ad_Icon": ..., "Ad_Choices": ..., "Ad_Description": ...,
//   "Ad_StarRating": ... } (texts are Text, pictures RawImage, the rating a filled Image).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/NativeLoads.h"
#include "sdk/ads/NativeAd.h"
#include "sdk/ads/NativeAdLoader.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game::ads {

class NativeBanner : public engine::Component {
  public:
    void Show();
    void Hide();
    void HideNative();
    void BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad);
    // Requests a new native banner.
    void Refreshad();

    std::shared_ptr<sdk::ads::NativeAd> nativeAd;
    engine::Ref<engine::Text> Ad_Title, Ad_Calltoactiontext, Ad_Description;
    engine::Ref<engine::RawImage> Ad_Icon, Ad_Choices;
    engine::Ref<engine::Image> Ad_StarRating;
    engine::Ref<engine::GameObject> nativePanel;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void OnDestroy() override;
    // Native ad loaders still held (those in flight, and the last answered ones).
    size_t loadersHeld() const { return loads_.held(); }

  private:
    void OnLoaded(std::shared_ptr<sdk::ads::NativeAd> ad);
    void OnFailed(const sdk::ads::LoadAdError& error);

    // The loads of this view; loaders that have answered go at the next request.
    NativeLoads loads_{[this](std::shared_ptr<sdk::ads::NativeAd> ad) { OnLoaded(std::move(ad)); },
                       [this](const sdk::ads::LoadAdError& e) { OnFailed(e); }};
    std::string titlePath_, ctaPath_, iconPath_, choicesPath_, descPath_, ratingPath_, panelPath_;
};

}  // namespace game::ads
