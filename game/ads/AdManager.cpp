/*
 * Owns the ad units and decides when they load and show. The mediation's signal leads, at once or
 * after a wait for the remote settings, to OnServiceReady, which sets isAdServiceInitialized;
 * requests are turned away before that. LoadAdSequentially runs one routine per type, and results
 * come back through the Trigger methods, which end that routine's wait, keep the retry and penalty
 * counts, move the cool-down and raise the public events. ShowAd picks the best loaded unit and
 * marks a full-screen ad as on screen until its close, a failed show or the watchdog in Update
 * clears the mark.
 */
#include "game/ads/AdManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/CanvasNative.h"
#include "game/ads/GameConfig.h"
#include "game/ads/GoogleAdmobMediation.h"
#include "game/ads/IAdAnalytics.h"
#include "game/ads/INativeAdPresenter.h"
#include "game/ads/NativeInter.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/NetworkReachability.h"

namespace game::ads {

using engine::Log;
using engine::Str;

namespace {

std::string OneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// These kinds are treated as wanted on screen: LoadAdSequentially shows one that is already
// loaded, and ShowAd starts a load when none is.
bool IsBannerKind(AdType t) {
    return t == AdType::Banner || t == AdType::MREC;
}

// Native is left out because ShowAd binds it to a presenter in the scene, so it neither sets nor
// is refused by fullScreenOnScreen_.
bool IsFullScreenKind(AdType t) {
    return t == AdType::Interstitial || t == AdType::InterstitialOpen || t == AdType::Rewarded ||
           t == AdType::AppOpen;
}

// Only the addresses of these three matter: as separate objects they give each handler a key of
// its own, although their values are equal.
const char kRewardCallbackKey = 0;
const char kWaitLoadedKey = 0;
const char kWaitFailedKey = 0;

}  // namespace

// The sequential loader's two temporary handlers for one unit's attempt; unsubscribed when
// the attempt ends or the routine is stopped.
struct AdManager::LoadWait {
    // The events carry the type but not the unit, so a result from any unit of this type ends the
    // wait. A success sets both flags, a failure only finished, and a time-out leaves both false.
    LoadWait(AdManager& m, AdType t) : manager(m), type(t) {
        manager.OnAdLoaded.Add(engine::Handler<AdType>::Fn(this, &kWaitLoadedKey, [this](AdType x) {
            if (x == type) finished = success = true;
        }));
        manager.OnAdFailedToLoad.Add(engine::Handler<AdType, const sdk::ads::LoadAdError&>::Fn(
            this, &kWaitFailedKey, [this](AdType x, const sdk::ads::LoadAdError&) {
                if (x == type) finished = true;
            }));
    }
    ~LoadWait() {
        manager.OnAdLoaded.RemoveOwner(this);
        manager.OnAdFailedToLoad.RemoveOwner(this);
    }
    // The handlers capture this and are registered under it, so a copy would not receive the
    // events, yet its destructor would run all the same.
    LoadWait(const LoadWait&) = delete;
    LoadWait& operator=(const LoadWait&) = delete;

    AdManager& manager;
    AdType type;
    bool finished = false;
    bool success = false;
};

// Defined here rather than in the header because the unique_ptr to GoogleAdmobMediation needs the
// complete type, which the header only forward-declares.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

// The handlers run inside a guard labelled with the event's name; with no subscriber the guard is
// not entered at all.
template <class... A>
void AdManager::Raise(const char* name, engine::Event<A...>& ev, A... args) {
    if (ev.empty()) return;
    engine::ErrorBoundary::Guard(this, name, [&] { ev.Raise(args...); });
}

double AdManager::Now() const {
    return world().Service<engine::Clock>().wallSeconds();
}

// The flag turns true in OnServiceReady, not at the mediation's own signal, so requests stay
// refused while the remote settings are awaited.
bool AdManager::ServiceUp() {
    AdManager* m = Running();
    return m && m->isAdServiceInitialized;
}

bool AdManager::MayRequest(const std::string& what) {
    if (GameConfig::InReview) {
        // Review mode asks for no ad of any kind: none of the manager's units, no native view
        // and no overlay.
        Log::Info(Str("[AdManager] ", what, " skipped: review mode."));
        return false;
    }
    if (ServiceUp()) return true;
    Log::Info(Str("[AdManager] ", what,
                  " skipped: the ads service has not been started (no consent, offline or "
                  "failed start)."));
    return false;
}

// --- start-up -------------------------------------------------------------------------------

void AdManager::Awake() {
    adConfigList = AdConfigList::Load();
    Log::Info(Str("AdConfig loaded: ", adConfigList.adUnits.size(), " units"));
    world().activeSceneChanged.Add<&AdManager::OnActiveSceneChanged>(this);
}

void AdManager::Init() {
    // Both subscriptions are made before mediation_->Init(), so a start-up that completes inside
    // that call is still heard.
    mediation_ = std::make_unique<GoogleAdmobMediation>();
    mediation_->onInitDone.Add<&AdManager::OnServiceInitialized>(this);
    appStateSource_ = &sdk::ads::MobileAds::Get();
    appStateSource_->OnAppStateChanged.Add<&AdManager::OnAppStateChanged>(this);
    mediation_->Init();
}

void AdManager::Start() {
    for (const AdUnitConfig& record : adConfigList.adUnits) {
        auto unit = std::make_unique<AdUnit>(record);
        // With records A, B, A the third record takes the first slot and the result is A, B. The
        // slot matters because list order breaks ties between equal priorities.
        auto same = std::find_if(adUnits.begin(), adUnits.end(),
                                 [&](const auto& u) { return u->GetAdName() == record.adName; });
        if (same != adUnits.end())
            *same = std::move(unit);  // replaces the earlier unit in its place
        else
            adUnits.push_back(std::move(unit));
    }
    StartRoutine(NetworkMonitor());
}

void AdManager::OnDestroy() {
    // Null means Init never ran and there is nothing to unsubscribe.
    if (appStateSource_) appStateSource_->OnAppStateChanged.RemoveOwner(this);
    appStateSource_ = nullptr;
    world().activeSceneChanged.RemoveOwner(this);
    SDKSingleton<AdManager>::OnDestroy();
}

// Fires on every scene change, but IsCallLoadManual lets only the first successful pass through
// LoadAdManual start a load.
void AdManager::OnActiveSceneChanged(const engine::Scene&, const engine::Scene&) {
    LoadAdManual();
}

void AdManager::OnAppStateChanged(sdk::ads::AppState) {
    // The app-open panel reacts to returns to the foreground; the manager itself does not.
}

void AdManager::OnServiceInitialized() {
    if (analytics_ && analytics_->RemoteConfigPending()) {
        // Review mode comes with the remote settings: no ad is asked for before they are
        // known (or have failed, or kRemoteSettingsWait has passed).
        Log::Info("[AdManager] The ads service is up; waiting for the remote settings.");
        StartRoutine(AwaitRemoteSettings());
        return;
    }
    OnServiceReady();
}

engine::Routine AdManager::AwaitRemoteSettings() {
    float waited = 0;
    // The pointer is tested again each frame because SetAnalytics may clear it during the wait. A
    // known setting, a cleared pointer and the time limit all lead on to OnServiceReady.
    while (analytics_ && analytics_->RemoteConfigPending() && waited < kRemoteSettingsWait) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    OnServiceReady();
}

void AdManager::OnServiceReady() {
    // Must be set before the loads below: each goes through MayRequest, which reads this flag.
    isAdServiceInitialized = true;
    if (!GameConfig::InReview) {
        // In the scene with build index 0 only the opening interstitial is loaded here; the
        // ordinary one follows when a scene change calls LoadAdManual.
        if (world().activeScene().buildIndex == 0)
            LoadAdSequentially(AdType::InterstitialOpen);
        else
            LoadAdManual();
        LoadAdSequentially(AdType::Rewarded);
    }
    // Raised in review mode too, so listeners learn that start-up is over even though no ad was
    // requested.
    Raise("OnAdServiceInitDoneEvent", OnAdServiceInitDoneEvent);
}

// --- units ----------------------------------------------------------------------------------

std::vector<AdUnit*> AdManager::Units() const {
    // The pointers are borrowed; adUnits keeps ownership.
    std::vector<AdUnit*> out;
    for (auto& u : adUnits) out.push_back(u.get());
    return out;
}

AdUnit* AdManager::FindUnit(const std::string& adName) const {
    for (auto& u : adUnits)
        if (u->GetAdName() == adName) return u.get();
    return nullptr;
}

std::vector<AdUnit*> AdManager::UnitsOf(AdType type) const {
    std::vector<AdUnit*> out;
    for (auto& u : adUnits)
        if (u->GetAdType() == type) out.push_back(u.get());
    return out;
}

AdUnit* AdManager::BestLoaded(AdType type) const {
    AdUnit* best = nullptr;
    // For loaded units with priorities 2, 0 and 0 the second one wins: the strict comparison does
    // not let an equal priority replace an earlier unit.
    for (AdUnit* u : UnitsOf(type))
        if (u->IsLoaded() && (!best || u->GetPriority() < best->GetPriority())) best = u;
    return best;
}

bool AdManager::IsAdReady(AdType type) const {
    for (auto& u : adUnits)
        if (u->GetAdType() == type && u->IsLoaded()) return true;
    return false;
}

// --- loading --------------------------------------------------------------------------------

void AdManager::LoadAdManual() {
    // Leaving here does not set IsCallLoadManual, so a call made too early uses nothing up and a
    // later scene change or network return can try again.
    if (GameConfig::InReview || IsCallLoadManual || GameConfig::IsRemoveAds ||
        !isAdServiceInitialized)
        return;
    // Stays set even if the load fails; further attempts then come from the retries, the reload
    // after a close and the network monitor.
    IsCallLoadManual = true;
    LoadAdSequentially(AdType::Interstitial);
}

void AdManager::LoadAdSequentially(AdType type) {
    if (GameConfig::IsRemoveAds) return;
    if (!MayRequest(Str("Loading ", AdUnitConfig::TypeName(type)))) {
        // Whoever waits for the opening ad is told that none is coming.
        if (type == AdType::InterstitialOpen) Raise("OnFinishLoadInterOpen", OnFinishLoadInterOpen);
        return;
    }
    if (IsAdReady(type)) {
        Log::Info(Str("[AdManager] AdType ", AdUnitConfig::TypeName(type),
                      " already has a loaded ad. Skip loading."));
        // This cannot loop back here: ShowAd calls LoadAdSequentially for a banner kind only when
        // no unit of it is loaded.
        if (IsBannerKind(type)) ShowAd(type);
        return;
    }
    // Keeps one loader per type. A running one is stopped first, which also removes its LoadWait
    // handlers, and the new one begins again with the best priority.
    auto it = loadingRoutines.find(type);
    if (it != loadingRoutines.end() && world().routines().IsRunning(it->second.id))
        StopRoutine(it->second);
    loadingRoutines[type] = StartRoutine(SequentialLoad(type));
}

engine::Routine AdManager::SequentialLoad(AdType type) {
    // The routine lives across many frames, so it holds Refs and checks each one before use
    // instead of keeping raw pointers.
    std::vector<engine::Ref<AdUnit>> snapshot;
    // Units at MaxPenalty sit this pass out. The filter is applied once, so a unit penalised
    // during the pass still gets its turn.
    for (AdUnit* u : UnitsOf(type))
        if (u->GetPenaltyScore() < AdUnit::MaxPenalty) snapshot.emplace_back(u);
    // Lowest number first, with list order kept among equals: priorities 1, 0, 1 are tried as
    // second, first, third unit.
    std::stable_sort(snapshot.begin(), snapshot.end(), [](const auto& a, const auto& b) {
        return a->GetPriority() < b->GetPriority();
    });
    for (auto& ref : snapshot) {
        // Checked before each attempt because an ad may have arrived after its own attempt timed
        // out.
        if (IsAdReady(type)) co_return;
        AdUnit* unit = ref.get();
        if (!unit || unit->IsLoaded()) continue;
        bool success = false;
        {
            // Subscribes before LoadAd, so an answer given inside that call is not missed. The
            // block's end drops the handlers before the next unit starts.
            LoadWait wait(*this, type);
            unit->LoadAd();
            // Counted in game time. When it runs out success stays false and the next unit is
            // tried, but the timed-out request is not cancelled here.
            float timeout = 10.0f;
            while (!wait.finished && timeout > 0) {
                timeout -= engine::Time::deltaTime();
                co_await engine::NextFrame{};
            }
            success = wait.success;
        }
        if (success) break;
    }
    if (type == AdType::InterstitialOpen) Raise("OnFinishLoadInterOpen", OnFinishLoadInterOpen);
}

void AdManager::TriggerAdLoaded(AdType type) {
    // One success clears the counts of the whole type, mirroring TriggerAdFailedToLoad, which
    // raises them for the whole type. This happens before the event, so its handlers see the
    // cleared state.
    for (AdUnit* u : UnitsOf(type)) {
        globalAdRetryController.ResetRetry(type, u->GetAdName());
        u->ResetPenalty();
    }
    trace_.Emit("loaded", type);
    Raise<AdType>("OnAdLoaded", OnAdLoaded, type);
}

void AdManager::TriggerAdFailedToLoad(AdType type, const sdk::ads::LoadAdError& error) {
    trace_.Emit("failed", type, {}, {}, error.message);
    // Raised before the counting so that a waiting loader is told of the failure even for types
    // that return early below. The template arguments are spelled out because deducing them from
    // error would drop the const reference and clash with the event's own list.
    Raise<AdType, const sdk::ads::LoadAdError&>("OnAdFailedToLoad", OnAdFailedToLoad, type, error);
    // These types collect neither penalty nor retry.
    if (type == AdType::MREC || type == AdType::InterstitialOpen || type == AdType::AppOpen) return;
    std::vector<AdUnit*> units = UnitsOf(type);
    if (units.empty()) return;
    // With another unit still loaded the type can be served, so the failure costs nothing.
    for (AdUnit* u : units)
        if (u->IsLoaded()) return;
    int largestCount = 0;
    for (AdUnit* u : units) {
        globalAdRetryController.IncreaseRetry(type, u->GetAdName());
        u->IncreasePenalty();
        largestCount =
            std::max(largestCount, globalAdRetryController.GetRetryCount(type, u->GetAdName()));
    }
    // At a largest count of 3 a retry is still scheduled, at 4 none is. The counts start over when
    // an ad of the type loads or the network returns, and for interstitial and rewarded also on a
    // close.
    if (largestCount >= 4) return;
    // One retry serves the whole type, so it waits for the slowest unit: delays of 2 and 8 seconds
    // give 8.
    float delay = 0;
    for (AdUnit* u : units)
        delay = std::max(delay, globalAdRetryController.GetRetryDelay(type, u->GetAdName()));
    // With false the retry does not give way: if a load of the type is running when the delay
    // ends, LoadAdSequentially stops it and starts again.
    StartRetry(type, delay, /*unlessLoading=*/false);
}

engine::Routine AdManager::DelayedRetry(AdType type, float delay, bool unlessLoading) {
    if (type == AdType::AppOpen) co_return;
    float timer = 0;
    // Checked every frame so that an ad arriving meanwhile ends the retry early. A delay of 0
    // skips the loop and goes straight to the load.
    while (timer < delay) {
        if (IsAdReady(type)) co_return;
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Needed again because an ad may have loaded during the last awaited frame, after the check
    // inside the loop.
    if (IsAdReady(type)) co_return;
    if (unlessLoading && IsLoading(type)) co_return;  // that load tries every unit already
    Log::Info(Str("[AdManager] Retry loading ", AdUnitConfig::TypeName(type), " after ",
                  OneDecimal(delay), "s"));
    LoadAdSequentially(type);
}

engine::Routine AdManager::NetworkMonitor() {
    Log::Info("[AdManager] Starting network monitor coroutine...");
    for (;;) {
        bool reachable = sdk::ads::NetworkReachability::IsOnline();
        // Acts only on the change from offline to online. lastInternetReachable starts as true, so
        // a run that begins online triggers no reload, while one that begins offline does once the
        // connection comes.
        if (reachable && !lastInternetReachable) {
            Log::Info("[AdManager] Internet connection appears to be back. Validating...");
            co_await engine::WaitSeconds{2.0f};
            if (sdk::ads::NetworkReachability::IsOnline()) {
                Log::Info("[AdManager] Internet confirmed stable. Reloading ads...");
                OnNetworkRestored();
            }
        }
        lastInternetReachable = reachable;
        co_await engine::WaitSeconds{5.0f};
    }
}

void AdManager::OnNetworkRestored() {
    if (!MayRequest("Reloading after the network came back")) return;
    Log::Info("[AdManager] Network restored. Resetting penalties and retrying ad loads.");
    for (auto& u : adUnits) {
        Log::Info("[AdManager] Resetting penalty and retry for Ad: " + u->GetAdName());
        u->ResetPenalty();
        globalAdRetryController.ResetRetry(u->GetAdType(), u->GetAdName());
    }
    // What is missing is loaded again, each unit once: one retry per type (its sequential
    // load tries every unloaded unit in turn), replacing the retries still pending from the
    // outage, and none while the type is loading or already has an ad. The opening
    // interstitial belongs to the loading screen, which has long handed over: it is not
    // reloaded.
    for (AdType type : {AdType::Interstitial, AdType::Rewarded}) {
        // Retries from the outage are stopped before the new one is made, otherwise several would
        // fire for the same type.
        StopPendingRetries(type);
        if (IsAdReady(type) || IsLoading(type)) continue;
        float delay = 0;
        std::vector<AdUnit*> missing;
        for (AdUnit* u : UnitsOf(type)) {
            if (u->IsLoaded()) continue;
            missing.push_back(u);
            // The counts were reset above, so this is the delay of a fresh start, not the one
            // built up during the outage.
            delay = std::max(delay, globalAdRetryController.GetRetryDelay(type, u->GetAdName()));
        }
        // IsAdReady was false, so this list is empty only when the type has no units at all.
        if (missing.empty()) continue;
        for (AdUnit* u : missing)
            Log::Info(Str("[AdManager] Scheduling retry for Ad: ", u->GetAdName(), " after ",
                          OneDecimal(delay), "s"));
        StartRetry(type, delay, /*unlessLoading=*/true);
    }
    // Covers a run whose first interstitial load never took place. If it starts one now, the retry
    // scheduled above finds the type loading or ready and gives way.
    LoadAdManual();
}

bool AdManager::IsLoading(AdType type) const {
    // A finished routine's handle stays in the map, so finding an entry is not enough.
    auto it = loadingRoutines.find(type);
    return it != loadingRoutines.end() && world().routines().IsRunning(it->second.id);
}

void AdManager::StartRetry(AdType type, float delay, bool unlessLoading) {
    // Finished retries are dropped here so the list does not grow with each failure. Several live
    // ones of a type may remain, since every failure can add its own.
    std::erase_if(pendingRetries_,
                  [this](const auto& r) { return !world().routines().IsRunning(r.second.id); });
    pendingRetries_.emplace_back(type, StartRoutine(DelayedRetry(type, delay, unlessLoading)));
}

void AdManager::StopPendingRetries(AdType type) {
    // The routines are stopped before their entries are erased, because the entry holds the handle
    // needed to stop them.
    for (auto& [t, handle] : pendingRetries_)
        if (t == type && world().routines().IsRunning(handle.id)) StopRoutine(handle);
    std::erase_if(pendingRetries_, [type](const auto& r) { return r.first == type; });
}

void AdManager::NoteLoadStarted(const AdUnit& unit) {
    trace_.Emit("load", unit.GetAdType(), unit.GetAdName());
}

// --- showing --------------------------------------------------------------------------------

void AdManager::ShowAd(AdType adType, const std::string& position) {
    // Every request is traced, served or not; "shown" follows when an ad is on screen.
    trace_.Emit("show", adType, {}, position);
    if (GameConfig::InReview || GameConfig::IsRemoveAds || !isAdServiceInitialized) return;
    // Only the ordinary interstitial is held back by this cool-down; the other full-screen kinds
    // restart it without being bound by it.
    if (adType == AdType::Interstitial && !IsDurationInterstitialPass()) {
        Log::Warning("[AdManager] Interstitial cooldown not passed.");
        return;
    }
    AdUnit* unit = BestLoaded(adType);
    if (!unit) {
        Log::Warning(Str("[AdManager] No loaded ad for type ", AdUnitConfig::TypeName(adType)));
        // Other kinds only get the warning; their loads are started elsewhere.
        if (IsBannerKind(adType)) LoadAdSequentially(adType);
        return;
    }
    if (IsFullScreenKind(adType) && IsFullScreenShowing()) {
        // One full-screen ad at a time: the one on screen, its cover and the cool-downs stay
        // as they are.
        Log::Warning(Str("[AdManager] A full-screen ad is on screen: the ",
                         AdUnitConfig::TypeName(adType), " show is refused."));
        trace_.Emit("refused", adType, unit->GetAdName());
        return;
    }
    Log::Info(Str("[AdManager] Showing ad of type ", AdUnitConfig::TypeName(adType), " from unit ",
                  unit->GetAdName()));
    if (adType != AdType::Native) {
        if (IsFullScreenKind(adType)) {
            // Set before unit->ShowAd(): if the show fails inside that call, TriggerAdFailedToShow
            // clears the mark, whereas setting it afterwards would leave it standing for an ad
            // that never appeared.
            fullScreenOnScreen_ = adType;
            goneFor_ = 0;
        }
        // The opening, rewarded and app-open ads restart the cool-down when they open
        // (TriggerAdShown): a show the ads service refuses restarts nothing.
        unit->ShowAd();
        return;
    }
    // Native ads have their own cool-down, measured from lastAdShowCollapse.
    if (!IsDurationCollapsePass()) return;
    auto* presenter = world().FindObjectOfType<INativeAdPresenter>();
    if (!presenter) {
        Log::Warning("[AdManager] NativeAdPresenter not found in the scene.");
        return;
    }
    // INativeAdPresenter is an interface, so the cast finds the component behind it and the guard
    // can name that as the owner; if there is none, the manager stands in.
    auto* component = dynamic_cast<engine::Component*>(presenter);
    auto ad = unit->GetNativeAd();
    engine::ErrorBoundary::Guard(component ? component : this, "BindNativeAd",
                                 [&] { presenter->BindNativeAd(ad); });
}

void AdManager::ShowReward(std::function<void()> onRewarded, const std::string& position) {
    // Clear removes every subscriber of this event, whoever added it, so one reward cannot pay out
    // through an earlier callback.
    OnUserEarnedReward.Clear();
    // The reward may come long after this call, so the handler reaches the manager through a Ref
    // and does nothing once it is gone.
    engine::Ref<AdManager> self(this);
    OnUserEarnedReward.Add(engine::Handler<>::Fn(this, &kRewardCallbackKey, [self, onRewarded] {
        if (AdManager* m = self.get())
            if (onRewarded) engine::ErrorBoundary::Guard(m, "reward callback", onRewarded);
    }));
    ShowAd(AdType::Rewarded, position);
}

bool AdManager::IsDurationInterstitialPass() const {
    // lastAdShow_ starts at minus infinity, which makes the difference infinite and lets the first
    // interstitial through. The comparison is strict: with AdDuration at 30, exactly 30 seconds is
    // still too early.
    return Now() - lastAdShow_ > GameConfig::AdDuration;
}

bool AdManager::IsDurationCollapsePass() const {
    return Now() - lastAdShowCollapse > GameConfig::AdDurationNativeCollapse &&
           IsAdReady(AdType::Native);
}

bool AdManager::IsDurationPanelBreak() const {
    // Lets a caller ask ahead of ShowInterBreak. ShowAd can still refuse for reasons not tested
    // here, such as another full-screen ad on screen.
    return IsDurationInterstitialPass() && IsAdReady(AdType::Interstitial);
}

void AdManager::ShowInterBreak() {
    ShowAd(AdType::Interstitial);
}

void AdManager::UpdateTimeShow() {
    lastAdShow_ = Now();
}

void AdManager::HideBanner() {
    for (AdUnit* u : UnitsOf(AdType::Banner)) u->HideBanner();
}

void AdManager::HideMREC() {
    for (AdUnit* u : UnitsOf(AdType::MREC)) u->HideMREC();
}

void AdManager::RemoveAds() {
    engine::PlayerPrefs::SetInt("remove_ads", 1);
    // Takes effect at once, since LoadAdManual, LoadAdSequentially and ShowAd all test this flag.
    GameConfig::IsRemoveAds = true;
    HideBanner();
}

void AdManager::ReloadNativeAd() {
    if (!MayRequest("Reloading the native ad")) return;
    // Does nothing unless a native ad is already loaded. The reload goes to that one unit
    // directly, without the sequential loader's time-out or its move to the next unit.
    AdUnit* unit = BestLoaded(AdType::Native);
    if (!unit) return;
    unit->DestroyNativeAd();
    unit->LoadAd();
}

// --- triggers -------------------------------------------------------------------------------

bool AdManager::IsFullScreenShowing() const {
    // The native interstitial is not recorded in fullScreenOnScreen_, so it is asked separately; a
    // missing canvas or panel counts as not showing.
    if (fullScreenOnScreen_) return true;
    CanvasNative* canvas = CanvasNative::Instance();
    return canvas && canvas->nativeInterstitial && canvas->nativeInterstitial->isShowing();
}

void AdManager::Update() {
    // A banner view that needs a wide screen hides on a narrow one and comes back when it
    // widens (a resized window too).
    const auto& screen = world().Service<engine::Screen>();
    const engine::Vector2 size{static_cast<float>(screen.width()),
                               static_cast<float>(screen.height())};
    // Placed ahead of the watchdog, whose early return would otherwise skip the fitting whenever
    // no full-screen ad is marked.
    for (auto& u : adUnits) u->FitToScreen(size);
    // The watchdog: a full-screen ad taken as on screen while nothing covers the game any more
    // (its close never came) stops counting after kGoneAdSeconds, so later shows are not
    // refused for ever.
    if (!fullScreenOnScreen_) return;
    if (world().Service<engine::Application>().isCovered()) {
        // The seconds must be unbroken: after 4 uncovered seconds, one covered frame starts the
        // count again at 0.
        goneFor_ = 0;
        return;
    }
    goneFor_ += engine::Time::deltaTime();
    if (goneFor_ < kGoneAdSeconds) return;
    Log::Warning(Str("[AdManager] The ", AdUnitConfig::TypeName(*fullScreenOnScreen_),
                     " ad left the screen without closing; it no longer counts as shown."));
    // Only the mark is cleared: no close is reported, nothing is reloaded and the cool-down does
    // not move.
    fullScreenOnScreen_.reset();
}

void AdManager::TriggerAdFailedToShow(AdType type, const sdk::ads::LoadAdError& error) {
    Log::Warning(Str("[AdManager] The ", AdUnitConfig::TypeName(type),
                     " ad could not be shown: ", error.message));
    trace_.Emit("show_failed", type, {}, {}, error.message);
    // The comparison keeps a failure of one type from clearing the mark of another. lastAdShow_ is
    // left alone, so a failed show costs no cool-down.
    if (fullScreenOnScreen_ == type) fullScreenOnScreen_.reset();
}

void AdManager::TriggerAdClosed(AdType type) {
    // Cleared first, so that an OnAdClosed handler may show another full-screen ad without being
    // refused.
    if (fullScreenOnScreen_ == type) fullScreenOnScreen_.reset();
    // These two are loaded again right away to have the next one ready; their retry counts are
    // reset first so that old failures do not limit the new round.
    if (type == AdType::Rewarded || type == AdType::Interstitial) {
        for (AdUnit* u : UnitsOf(type)) globalAdRetryController.ResetRetry(type, u->GetAdName());
        LoadAdSequentially(type);
    }
    // Set before the event, so handlers that ask IsDurationInterstitialPass already see the
    // restarted cool-down.
    lastAdShow_ = Now();
    trace_.Emit("closed", type);
    Raise<AdType>("OnAdClosed", OnAdClosed, type);
}

void AdManager::TriggerAdShown(AdType type) {
    // The ordinary interstitial is absent because its cool-down starts at its close. The three
    // listed here restart it at opening and again at closing.
    if (type == AdType::InterstitialOpen || type == AdType::Rewarded || type == AdType::AppOpen)
        UpdateTimeShow();
    trace_.Emit("shown", type);
    Raise<AdType>("OnAdShown", OnAdShown, type);
}

void AdManager::TriggerAdClicked(AdType type) {
    Raise<AdType>("OnAdClicked", OnAdClicked, type);
}

void AdManager::TriggerUserEarnedReward() {
    trace_.Emit("reward", AdType::Rewarded);
    Raise("OnUserEarnedReward", OnUserEarnedReward);
}

void AdManager::TriggerAdRevenuePaid(AdType type, double amount) {
    Raise<AdType, double>("OnAdRevenuePaid", OnAdRevenuePaid, type, amount);
}

ENGINE_REGISTER_COMPONENT(AdManager);

AdManager* AdManager::Running() {
    // Searches the current world on each call and keeps no pointer; without a world the answer is
    // null, which ServiceUp treats as not ready.
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<AdManager>() : nullptr;
}

}  // namespace game::ads
