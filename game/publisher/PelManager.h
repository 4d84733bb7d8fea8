#pragma once
// The persistent object of the publisher plug-in, made once from the template resource
// "_PelManager" (its settings and its Android ad-unit data). Create() builds it, names it
// "_PelManager", keeps it across scenes and initialises the facade: screen kept awake,
// PelSDK::Init, the enabled networks registered, the enabled notifiers made, banner options
// and the interstitial period passed, PelSDK::Start, the banner shown when m_bannerStartAwake,
// PelSDK::SupportCreate. Pause and resume notices go to PelSDK::OnApplicationPause.
// The static operations forward to PelSDK; the links open through the system's link handler.
//
// Template settings: { "type": "PelManager", "pelgarAdsAccountId": "", "sdkAdsNetwork": true,
//   "facebookNetwork": false, "facebookAppId": "", "engineAdsNetwork": false,
//   "moreNetwork": false, "bannerStartAwake": false, "bannerIsBackground": false,
//   "bannerBackgroundColor": [r, g, b, a], "bannerGravity": "Bottom",
//   "interstitialPeriodShow": 0, "bannerCallback": false, "interstitialCallback": false,
//   "rewardCallback": false, "nativeCallback": false }

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/publisher/PelSDK.h"

namespace game::publisher {

class AdUnitData;
class Notifier;

class PelManager : public engine::Component {
  public:
    using BannerGravity = publisher::BannerGravity;

    PelManager();
    ~PelManager() override;

    // False when the manager exists already (nothing is made); else builds it from the
    // template and returns true.
    static bool Create();
    static PelManager* instance() { return mc_this.get(); }
    static AdUnitData* adUnitData() { return m_adUnitData.get(); }

    static void BannerShow() { PelSDK::BannerShow(); }
    static void BannerHide() { PelSDK::BannerHide(); }
    static void InterstitialShow() { PelSDK::InterstitialShow(); }
    static void InterstitialSetPeriod(int period) { PelSDK::InterstitialSetPeriod(period); }
    static void BannerSetGravity(BannerGravity g) { PelSDK::BannerSetGravity(g); }
    static void BannerSetBackground(bool on) { PelSDK::BannerSetBackground(on); }
    static void BannerSetBackgroundColor(const engine::Color& c) {
        PelSDK::BannerSetBackgroundColor(ColorToText(c));
    }
    static void RewardShow(engine::GameObject* parent, const std::string& method,
                           const std::string& key, const std::string& value) {
        PelSDK::RewardShow(parent, method, key, value);
    }
    static void ToastShow(int showTime, const std::string& message) {
        PelSDK::ToastShow(showTime, message);
    }
    static void PopupsShow(const std::string& cb, const std::string& title, const std::string& mess,
                           const std::string& yes) {
        PelSDK::PopupsShow(cb, title, mess, yes);
    }
    static void PopupsShow(const std::string& cb, const std::string& title, const std::string& mess,
                           const std::string& yes, const std::string& no) {
        PelSDK::PopupsShow(cb, title, mess, yes, no);
    }
    static void PopupsShow(const std::string& cb, const std::string& title, const std::string& mess,
                           const std::string& yes, const std::string& no,
                           const std::string& later) {
        PelSDK::PopupsShow(cb, title, mess, yes, no, later);
    }
    static void AppTryExit() { PelSDK::ShowAppTryExit(); }
    // Open the ad-unit data's links, when the manager exists, once a grown-up has answered
    // the parent gate.
    static void RateApp();
    static void OpenSite();
    static void MoreGames();
    // PelSDK::Stop, then the application quits.
    static void AppExit();

    // "#RRGGBB": each channel × 255 truncated, upper-case hexadecimal; alpha left out.
    static std::string ColorToText(const engine::Color& c);

    void Read(const engine::Settings& s) override;
    void OnDestroy() override;

    // Whether the screen is asked to stay awake while the game runs.
    static bool screenKeptAwake() { return s_keepScreenOn; }

    std::string m_pelgarAdsAccountId;
    bool m_isSdkAdsNetwork = true, m_isFacebookNetwork = false, m_isEngineAdsNetwork = false,
         m_isMoreNetwork = false;
    std::string m_facebookAppId;
    bool m_bannerStartAwake = false;
    bool m_bannerIsBackgraund = false;
    engine::Color m_bannerBackgraungColor{0, 0, 0, 1};
    BannerGravity m_bannerGravity = BannerGravity::Bottom;
    int32_t m_interstitialPeriodShow = 0;
    bool m_isBannerCallback = false, m_isInterstitialCallback = false, m_isRewardCallback = false,
         m_isNativeCallback = false;

  private:
    void Initialise();
    void OnPause(bool paused);

    static inline engine::Ref<PelManager> mc_this;
    static inline engine::Ref<AdUnitData> m_adUnitData;
    static inline bool s_keepScreenOn = false;
    std::unique_ptr<Notifier> bannerNotifier_, interstitialNotifier_, rewardNotifier_;
    bool listening_ = false;
};

}  // namespace game::publisher
