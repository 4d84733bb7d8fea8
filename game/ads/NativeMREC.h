#pragma once
// The native medium rectangle of CanvasNative, shown by the end panel. Show() asks for a
// native ad with its own unit identifier (or, with GameConfig::UseBannerNative off, loads the
// SDK MRECs); a failed native load shows a loaded SDK MREC or loads one. While it shows, the
// banner is hidden: the two never share the screen. Hide() drops the ad and hides both the
// panel and the SDK MRECs.
//
// Scene files: { "type": "NativeMREC", "nativePanel": "Panel", "headline": ..., "body": ...,
//   "callToAction": ..., "txtAdvertier": ..., "adChoicesLogo": ..., "mainImage": ... }.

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
class RawImage;
class Text;
}  // namespace engine

namespace game::ads {

class NativeMREC : public engine::Component {
  public:
    void Show();
    void Hide();
    void RequestNativeAd();
    void BindNativeAd(std::shared_ptr<sdk::ads::NativeAd> ad);

    std::shared_ptr<sdk::ads::NativeAd> nativeAd;
    engine::Ref<engine::Text> headline, body, callToAction, txtAdvertier;
    engine::Ref<engine::RawImage> adChoicesLogo, mainImage;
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
    std::string headlinePath_, bodyPath_, ctaPath_, advertiserPath_, choicesPath_, imagePath_,
        panelPath_;
};

}  // namespace game::ads
