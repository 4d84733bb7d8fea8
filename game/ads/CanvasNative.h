#pragma once
// The one persistent canvas of the native banner, MREC and interstitial views. The first one
// becomes the Instance and is kept across scene loads; any later one destroys its own object.
// It preloads the collapsible panel's native ad on its first frame, and when an SDK MREC loads
// the native banner goes away (an SDK banner hides only the native panel, keeping its ad).
//
// Callers reach it as CanvasNative::Instance() (null while there is none): the end panel, the
// host and the purchase, the plug-in facade and the native views themselves.
//
// Scene files: { "type": "CanvasNative", "nativeBanner": "Banner",
//   "nativeInterstitial": "Inter", "nativeMREC": "MREC" } (object paths below this object).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/AdUnitConfig.h"

namespace game::ads {

class NativeBanner;
class NativeInter;
class NativeMREC;

class CanvasNative : public engine::Component {
  public:
    static CanvasNative* Instance() { return instance_.get(); }

    void ShowBanner();
    void HideBanner();
    void ShowMREC();
    void HideMREC();

    engine::Ref<NativeBanner> nativeBanner;
    engine::Ref<NativeInter> nativeInterstitial;
    engine::Ref<NativeMREC> nativeMREC;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static void ResetForNewRun() { instance_.reset(); }
    // Subscribes to the ad manager once it runs (it may start after this canvas).
    void Subscribe();
    void OnAdLoaded(AdType type);
    void OnAdServiceInitDone() {}

    static inline engine::Ref<CanvasNative> instance_;
    std::string bannerPath_, interPath_, mrecPath_;
    bool subscribed_ = false;
    bool preloaded_ = false;
    bool duplicate_ = false;
};

}  // namespace game::ads
