#pragma once
// The one persistent object through which the game loads and shows advertisements.
//
// Life: created (configuration list loaded) -> Init (consent and service start-up through
// GoogleAdmobMediation) -> first frame (one AdUnit per record, network monitor started) ->
// service up -> service ready once the remote settings are known (initial loads unless in
// review) -> running until the run ends.
//
// Loading: LoadAdSequentially(type) tries the type's units in priority order, one at a time,
// each with a 10 s time-out; failures penalise the whole type and schedule a back-off retry
// (GlobalAdRetryController); a connection back and stable for 2 s resets penalties and
// reloads the interstitial and rewarded types, each missing unit once. Nothing is ever
// loaded before the mediation's start-up is done (no consent, offline first start or a
// failed start: every load path logs why and does nothing). Showing: ShowAd / ShowReward
// under the review, remove-ads, cool-down and collapse rules, one full-screen ad at a time.
// Waits run on game time; cool-downs on the wall clock (engine::Clock), so time spent in the
// background counts.
//
// Gameplay, menus and the plug-in facade never talk to ad units; they call ShowAd,
// ShowReward and IsAdReady here.

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/ads/AdConfigList.h"
#include "game/ads/AdTrace.h"
#include "game/ads/AdUnit.h"
#include "game/ads/GlobalAdRetryController.h"
#include "game/ads/SDKSingleton.h"
#include "sdk/ads/AdRecords.h"

namespace engine {
struct Scene;
}

namespace game::ads {

class GoogleAdmobMediation;
class IAdAnalytics;

class AdManager : public SDKSingleton<AdManager> {
  public:
    // Game seconds the first loads wait at most for the remote settings once the ads
    // service is up.
    static constexpr float kRemoteSettingsWait = 5.0f;
    // Game seconds a full-screen ad may be off the screen without its close before it no
    // longer counts as shown.
    static constexpr float kGoneAdSeconds = 5.0f;

    AdManager();
    ~AdManager() override;

    // The ad manager the start-up made, or null; never creates one (gameplay, menus, the
    // purchase and the plug-in facade ask for ads only when the ads service is running).
    static AdManager* Running();
    // True once the running manager's ads service is up and the game is not in review mode;
    // otherwise logs that `what` is skipped. Every ad request (units, native views, overlays)
    // asks this first.
    static bool MayRequest(const std::string& what);
    // The same without the log line (for a check made every frame).
    static bool ServiceUp();

    // --- start-up and loading ---
    void Init() override;
    // Loads the interstitial type at most once per run (not in review, not removed, service up).
    void LoadAdManual();
    // (Re)starts loading one type; a loaded type is skipped (a banner kind is shown instead).
    void LoadAdSequentially(AdType type);
    bool IsAdReady(AdType type) const;
    bool IsServiceAdInitialized() const { return isAdServiceInitialized; }

    // --- showing ---
    // position is a placement label, carried into the trace only.
    void ShowAd(AdType adType, const std::string& position = "");
    // Makes onRewarded the one reward callback (replacing any earlier one), then shows a
    // rewarded ad.
    void ShowReward(std::function<void()> onRewarded, const std::string& position);
    bool IsDurationInterstitialPass() const;
    bool IsDurationCollapsePass() const;
    bool IsDurationPanelBreak() const;
    void ShowInterBreak();
    // A full-screen ad (one of the service's, or the native interstitial) is on screen; while
    // it is, every other full-screen show is refused (logged) and changes nothing.
    bool IsFullScreenShowing() const;
    void UpdateTimeShow();
    void HideBanner();
    void HideMREC();
    // Stores "remove_ads" = 1, sets GameConfig::IsRemoveAds and hides the banners.
    void RemoveAds();
    // Replaces the native ad of the best loaded native unit by a fresh load.
    void ReloadNativeAd();

    // --- called by the ad units ---
    void TriggerAdLoaded(AdType type);
    void TriggerAdFailedToLoad(AdType type, const sdk::ads::LoadAdError& error);
    void TriggerAdClosed(AdType type);
    // The ads service refused to show a full-screen ad, or could not.
    void TriggerAdFailedToShow(AdType type, const sdk::ads::LoadAdError& error);
    void TriggerAdShown(AdType type);
    void TriggerAdClicked(AdType type);
    void TriggerUserEarnedReward();
    void TriggerAdRevenuePaid(AdType type, double amount);
    void NoteLoadStarted(const AdUnit& unit);  // the "load" trace event

    // --- events ---
    engine::Event<AdType> OnAdLoaded;
    engine::Event<AdType, const sdk::ads::LoadAdError&> OnAdFailedToLoad;
    engine::Event<AdType> OnAdShown;
    engine::Event<AdType> OnAdClosed;
    engine::Event<AdType> OnAdClicked;
    engine::Event<> OnUserEarnedReward;
    engine::Event<AdType, double> OnAdRevenuePaid;
    engine::Event<> OnFinishLoadInterOpen;
    engine::Event<> OnAdServiceInitDoneEvent;

    // Last close of the collapsible native panel or the native interstitial (wall-clock
    // seconds, see Now; minus infinity before the first).
    double lastAdShowCollapse = -std::numeric_limits<double>::infinity();
    bool IsCallLoadManual = false;

    // --- collaborators and state, for the other ad components and tests ---
    // Not owned; the analytics manager registers itself. Null: nothing is reported.
    void SetAnalytics(IAdAnalytics* a) { analytics_ = a; }
    IAdAnalytics* analytics() const { return analytics_; }
    double Now() const;  // the clock of the cool-downs: wall-clock seconds
    double lastAdShow() const { return lastAdShow_; }
    const AdConfigList& configList() const { return adConfigList; }
    // Units in list order (empty before the first frame).
    std::vector<AdUnit*> Units() const;
    AdUnit* FindUnit(const std::string& adName) const;
    const GlobalAdRetryController& retryController() const { return globalAdRetryController; }
    GoogleAdmobMediation* mediation() const { return mediation_.get(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct LoadWait;

    std::vector<AdUnit*> UnitsOf(AdType type) const;
    // The loaded unit of the type with the lowest priority (list order among equals).
    AdUnit* BestLoaded(AdType type) const;
    void OnActiveSceneChanged(const engine::Scene& from, const engine::Scene& to);
    void OnServiceInitialized();
    engine::Routine AwaitRemoteSettings();
    // The service is up and the remote settings are known: the first loads (unless in
    // review), then OnAdServiceInitDoneEvent.
    void OnServiceReady();
    void OnAppStateChanged(sdk::ads::AppState state);
    void OnNetworkRestored();
    engine::Routine SequentialLoad(AdType type);
    // unlessLoading: the retry gives way to a load of the type already running.
    engine::Routine DelayedRetry(AdType type, float delay, bool unlessLoading);
    void StartRetry(AdType type, float delay, bool unlessLoading);
    void StopPendingRetries(AdType type);
    bool IsLoading(AdType type) const;
    engine::Routine NetworkMonitor();
    template <class... A>
    void Raise(const char* name, engine::Event<A...>& ev, A... args);

    AdConfigList adConfigList;
    std::vector<std::unique_ptr<AdUnit>> adUnits;  // list order; names unique
    std::map<AdType, engine::RoutineHandle> loadingRoutines;
    std::vector<std::pair<AdType, engine::RoutineHandle>> pendingRetries_;  // delayed retries
    GlobalAdRetryController globalAdRetryController;
    bool isAdServiceInitialized = false;
    double lastAdShow_ = -std::numeric_limits<double>::infinity();
    bool lastInternetReachable = true;
    std::optional<AdType> fullScreenOnScreen_;  // shown and not closed yet
    float goneFor_ = 0;                         // game seconds it has not covered the game
    std::unique_ptr<GoogleAdmobMediation> mediation_;
    sdk::ads::AdsService* appStateSource_ = nullptr;
    IAdAnalytics* analytics_ = nullptr;
    AdTrace trace_;
};

}  // namespace game::ads
