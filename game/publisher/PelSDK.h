#pragma once
// The facade over the publisher's platform plug-in. Banner show and hide and interstitial
// show are served by the game's own advertising layer; Init keeps a flag; RewardShow stores
// the reward notifier's parameters; GetNotifiers hands out platform notifiers once
// initialised. Every other operation is accepted and does nothing: nothing is sent to the
// plug-in.

#include <memory>
#include <string>
#include <vector>

#include "game/publisher/EventParamsAd.h"

namespace engine {
class GameObject;
}

namespace game::publisher {

class AdUnitData;
class PlatformAdUnitNotifier;

enum class BannerGravity : int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    ApplyFromSite = 6
};

class PelSDK {
  public:
    static bool Init(const std::string& _pelgarAdsAccountId, bool _isTest);
    static bool isInit() { return m_isInit; }

    // The banner of the game's ad manager (the native canvas takes over when it exists).
    static void BannerShow();
    static void BannerHide();
    // ShowAd(Interstitial) on the ad manager, when one runs.
    static void InterstitialShow();
    static void RewardShow(engine::GameObject* parent, const std::string& methodCallback,
                           const std::string& rewardKey, const std::string& rewardValue);
    // None unless initialised; otherwise a new platform notifier.
    static std::unique_ptr<PlatformAdUnitNotifier> GetNotifiers();
    // The ad-unit data component on that object (null when it has none).
    static AdUnitData* GetAdUnitPlatform(engine::GameObject* go);

    // --- accepted, no effect ---
    static void Start() {}
    static void Stop() {}
    static void OnApplicationPause(bool) {}
    static void AddNetwork(AdUnitNetwork, const std::string&, const std::vector<std::string>&,
                           const std::vector<std::string>&, const std::vector<std::string>&,
                           const std::vector<std::string>&) {}
    static void SetNotifiers(PlatformAdUnitNotifier*, PlatformAdUnitNotifier*,
                             PlatformAdUnitNotifier*) {}
    static void SupportCreate() {}
    static void ToastShow(int, const std::string&) {}
    static void PopupsShow(const std::string&, const std::string&, const std::string&,
                           const std::string&) {}
    static void PopupsShow(const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&) {}
    static void PopupsShow(const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&, const std::string&) {}
    static void ShowAppTryExit() {}
    static void BannerSetGravity(BannerGravity) {}
    static void BannerSetBackground(bool) {}
    static void BannerSetBackgroundColor(const std::string&) {}
    static void InterstitialSetPeriod(int) {}

    // Forgets the initialisation (a new run in tests).
    static void ResetForNewRun() { m_isInit = false; }

  private:
    static inline bool m_isInit = false;
};

}  // namespace game::publisher
