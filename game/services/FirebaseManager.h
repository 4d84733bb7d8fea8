#pragma once
// The game's one gateway to its cloud services: analytics events, remote configuration into
// GameConfig, push messages on the topic for all players, and ad revenue to attribution.
// Created by the start-up object (FirebaseManager::Instance()->Init()); kept across scenes.
//
// Start-up (on creation): identifier collection is switched off, then the dependency check
// runs. Its answer sets isFirebaseReady and switches collection on; when ready, remote
// configuration and messaging start and the queued events go out; otherwise an error is
// logged and events keep queueing for the rest of the run.
//
// Events: LogEvent sends at once while ready and online, otherwise queues (in memory, in
// order, never dropped). From the first frame, every 5 s the queue is sent when ready and
// online. Every event sent or queued is traced as {"ev":"analytics","name","params"} (with
// "queued": true when queued). Nothing that identifies the player or the device is added.
//
// Remote configuration: the GameConfig values as defaults, fetch with zero cache, activate,
// then the keys are copied into GameConfig once. Before activation GetRemoteConfigString is
// none and GetRemoteConfigInt 0.
//
// Messaging: the token's arrival is logged without its value; messages are logged; the
// device subscribes to "/topics/all". Only while sharing is on: with it off no token is asked
// for (nobody listens for one) and no topic is subscribed; switching it off unsubscribes,
// switching it on signs up again as at start. Remote configuration is fetched either way.
// The event names and what the privacy page says come from one list (SentData).
//
// The grown-ups' switch ParentSettings "analytics_on", followed at every call and every
// frame: while it is off no event is sent or queued (the standard select-content event
// included), no ad revenue record goes to attribution, the events still waiting are dropped
// (so nothing goes out later when it is switched on again), and the analytics client's
// collection is switched off once it has answered its dependency check.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Routine.h"
#include "game/ads/IAdAnalytics.h"
#include "game/ads/SDKSingleton.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/analytics/MessagingService.h"

namespace game::services {

class FirebaseManager : public ads::SDKSingleton<FirebaseManager>, public ads::IAdAnalytics {
  public:
    using ParameterMap = sdk::analytics::Parameters;

    void LogEvent(const std::string& eventName, std::optional<ParameterMap> parameters = {});
    // "ad_..._show" with "name" for the types Banner to AppOpen; Native sends nothing.
    void ShowAd(ads::AdType adType, const std::string& name) override;
    // "ad_..._show_fail" without parameters; Native sends nothing.
    void ShowAdFail(ads::AdType adType);
    // "rate_game" with "rate"; the rating panels call it with the chosen stars.
    void RateGame(int rate);
    // The standard "select_content" event, straight to the service (never queued).
    void PlayGame(const std::string& roomId);
    void OnAdRevenuePaidEvent(double revenue, const sdk::ads::ResponseInfo& info) override;
    // Until the remote configuration is active, or its fetch (or the services' start) failed.
    bool RemoteConfigPending() const override { return !remoteConfigSettled_; }

    std::optional<std::string> GetRemoteConfigString(const std::string& key) const;
    int GetRemoteConfigInt(const std::string& key) const;

    bool isFirebaseReady = false;
    bool isRemoteConfigFetched = false;
    size_t queuedEvents() const { return eventQueue.size(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The grown-ups' switch as stored now; a change is acted on here.
    bool Sharing();
    void OnDependencies(sdk::analytics::DependencyStatus status);
    void Send(const std::string& name, const std::optional<ParameterMap>& parameters);
    void SendQueuedEvents();
    engine::Routine FlushEvery5Seconds();
    void InitRemoteConfig();
    void OnFetched(bool ok);
    void OnActivated();
    bool remoteConfigSettled_ = false;
    void InitMessaging();
    void StopMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const sdk::analytics::Message& message);
    static void TraceEvent(const std::string& name, const std::optional<ParameterMap>& parameters,
                           bool queued);

    std::deque<std::pair<std::string, std::optional<ParameterMap>>> eventQueue;
    sdk::analytics::MessagingService* messaging_ = nullptr;  // while signed up
    bool sharing_ = true;                                    // the switch as last seen
    bool collectionSwitched_ = false;  // the client's collection has been set by us
};

}  // namespace game::services
