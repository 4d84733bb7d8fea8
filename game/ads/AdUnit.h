#pragma once
// One configured ad unit and the ads-service object that loads and shows its ads. Only the
// object matching config.adType is ever set, and the unit owns it. Every service callback
// becomes a call of the ad manager's trigger operations; show and revenue reports go to the
// manager's analytics. Created by the ad manager on its first frame; lives as long as it. A
// full-screen ad on screen stays subscribed until it closes, whatever reloads happen meanwhile.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ads/AdUnitConfig.h"
#include "sdk/ads/AdsService.h"

namespace game::ads {

class AdManager;

class AdUnit : public engine::Object {
  public:
    static constexpr int MaxPenalty = 3;

    explicit AdUnit(AdUnitConfig config);
    ~AdUnit() override;

    AdType GetAdType() const { return config.adType; }
    const std::string& GetAdName() const { return config.adName; }
    int GetPriority() const { return config.priority; }
    std::shared_ptr<sdk::ads::NativeAd> GetNativeAd() const { return nativeAd; }

    void IncreasePenalty() { ++penaltyScore; }
    void ResetPenalty() { penaltyScore = 0; }
    bool IsPenalized() const { return penaltyScore > 2; }
    int GetPenaltyScore() const { return penaltyScore; }

    // Banner kinds: a view exists (from the start of its load). Full-screen kinds: an ad exists
    // and can still be shown. Native: an ad is held.
    bool IsLoaded() const;
    // Starts a load (see the log lines); a loaded banner kind is shown instead.
    void LoadAd();
    // Does nothing unless loaded; native ads are drawn by the native presenters instead.
    void ShowAd();
    void HideBanner();  // Banner units only: destroys the view
    void HideMREC();    // MREC units only: destroys the view
    // Destroys the held native ad through the service and drops it.
    void DestroyNativeAd();
    // A banner kind's view size for its record: the medium rectangle for MREC; for Banner the
    // full-width adaptive banner at the top or bottom edge, the standard banner elsewhere.
    static sdk::ads::BannerSize BannerSizeFor(const AdUnitConfig& config);
    // On screens narrower than this (width over height: 4:3 tablets) a level leaves no corner
    // for the service's standard banner: its tool tables slide through both bottom corners and
    // the x-ray machine and the progress bar's icon reach into the top ones. A record with
    // hideWhenNarrow keeps its view hidden there.
    static constexpr float kNarrowAspect = 1.45f;
    // Whether the record's view may show on a screen of that size (pixels).
    static bool FitsOn(const AdUnitConfig& config, engine::Vector2 screen);
    // Hides the banner kind's view when the screen turns too narrow for it and shows it again
    // (if it has an ad) when it widens; the ad manager asks every frame, so the view follows a
    // resized window.
    void FitToScreen(engine::Vector2 screen);
    // A banner kind's view has an ad to show (its last load succeeded).
    bool HasBannerAd() const { return bannerView && bannerFilled_; }

    const AdUnitConfig config;
    int MAX_RETRY = 3;
    std::shared_ptr<sdk::ads::BannerView> bannerView;
    std::shared_ptr<sdk::ads::FullScreenAd> interstitialAd;
    std::shared_ptr<sdk::ads::FullScreenAd> rewardedAd;
    std::shared_ptr<sdk::ads::FullScreenAd> appOpenAd;
    std::shared_ptr<sdk::ads::NativeAd> nativeAd;
    std::shared_ptr<sdk::ads::NativeAdLoader> adLoader;

  private:
    bool IsBannerKind() const;
    std::shared_ptr<sdk::ads::FullScreenAd>* FullScreenSlot();
    const std::shared_ptr<sdk::ads::FullScreenAd>* FullScreenSlot() const;
    void DestroyBannerView();
    engine::Vector2 ScreenSize() const;
    void OnFullScreenLoaded(std::shared_ptr<sdk::ads::FullScreenAd> ad,
                            const sdk::ads::LoadAdError* error);
    void Subscribe(sdk::ads::FullScreenAd& ad);
    void Unsubscribe(sdk::ads::FullScreenAd* ad);
    // Drops the ad that was shown (unsubscribing it unless it is still the loaded one).
    void ReleaseShowing();

    // Service events.
    void OnLoaded();
    void OnLoadFailed(const sdk::ads::LoadAdError& error);
    void OnNativeLoaded(std::shared_ptr<sdk::ads::NativeAd> ad);
    void OnOpened();
    void OnClosed();
    void OnShowFailed(const sdk::ads::LoadAdError& error);
    void OnClicked();
    void OnPaid(const sdk::ads::AdValue& value);

    AdManager* manager() const;

    engine::Ref<AdManager> adManager;
    // The full-screen ad shown last, until it closes: a reload while it is on screen puts a
    // new ad in the slot but never drops this one, so its close, reward and paid events arrive.
    std::shared_ptr<sdk::ads::FullScreenAd> showingAd_;
    int penaltyScore = 0;
    // The banner view's load succeeded: only then is the view made visible, so a failed
    // banner leaves nothing on screen (it still counts as loaded until hidden).
    bool fits_ = true;  // the view may show on the screen as it was last seen
    bool bannerFilled_ = false;
};

}  // namespace game::ads
