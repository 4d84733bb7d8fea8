/*
 * Sends gameplay analytics, ad revenue and messaging sign-ups, and fills GameConfig from remote
 * settings. Awake starts a dependency check whose answer, in OnDependencies, opens everything
 * else: remote configuration, messaging and the event queue. Events pass through LogEvent, which
 * either sends or queues; a routine started in Start empties the queue later. Sending paths ask
 * Sharing() first, and that call also acts on a changed switch, so it is more than a getter.
 * Callbacks hold an engine::Ref and test it, because they may arrive after this object is gone.
 */
#include "game/services/FirebaseManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "game/ads/GameConfig.h"
#include "game/services/ParentSettings.h"
#include "game/services/SentData.h"
#include "sdk/ads/NetworkReachability.h"
#include "sdk/analytics/RemoteConfigService.h"
#include "sdk/attribution/AttributionService.h"

namespace game::services {

using ads::AdType;
using ads::GameConfig;
using sdk::analytics::RemoteConfigService;

namespace {

// The show events come from the list the privacy page is written from.
const char* ShowEventName(AdType t) {
    return SentData::ShowEvent(t);
}

// Subscribing and unsubscribing must name the same topic, so both take it from here; the log texts
// spell it out separately.
constexpr const char* kTopic = "/topics/all";

}  // namespace

void FirebaseManager::Awake() {
    auto& analytics = sdk::analytics::AnalyticsService::Get();
    // No advertising or device identifier is ever gathered with the game's events.
    analytics.SetIdentifierCollectionEnabled(false);
    // Takes over the stored switch before anything calls Sharing(), so a choice made in an earlier
    // run is not mistaken for a change in this one.
    sharing_ = ParentSettings::AnalyticsOn();
    if (!sharing_) engine::Log::Info("Analytics sharing off.");
    engine::Ref<FirebaseManager> self(this);
    analytics.CheckAndFixDependenciesAsync([self](sdk::analytics::DependencyStatus status) {
        if (FirebaseManager* m = self.get())
            engine::ErrorBoundary::Guard(m, "OnDependencies", [&] { m->OnDependencies(status); });
    });
}

void FirebaseManager::Start() {
    StartRoutine(FlushEvery5Seconds());
}

// Polling each frame makes a flipped switch take effect even when no event is logged; the returned
// value is not needed here.
void FirebaseManager::Update() {
    Sharing();
}

// Compares the stored switch with the one last seen and does the switching work only on a
// difference, so repeated calls cost one preference read. sharing_ is updated before that work, so
// a nested call would find nothing left to do.
bool FirebaseManager::Sharing() {
    const bool on = ParentSettings::AnalyticsOn();
    if (on != sharing_) {
        sharing_ = on;
        if (!on) {
            // What waits to be sent stays on the device, also after sharing is on again.
            if (!eventQueue.empty())
                engine::Log::Info("Analytics sharing switched off: " +
                                  std::to_string(eventQueue.size()) + " waiting events dropped");
            eventQueue.clear();
        }
        engine::Log::Info(on ? "Analytics sharing on." : "Analytics sharing off.");
        // Before the dependency answer the client is left alone; OnDependencies then sets
        // collection from the switch as it stands at that moment.
        if (collectionSwitched_)
            sdk::analytics::AnalyticsService::Get().SetAnalyticsCollectionEnabled(on);
        // Messaging follows: signed up again as at start, or signed off.
        if (on && isFirebaseReady)
            InitMessaging();
        else if (!on)
            StopMessaging();
    }
    return on;
}

// The messaging service holds handlers bound to this object, so they must be removed before it
// goes. The topic subscription itself is left in place.
void FirebaseManager::OnDestroy() {
    if (messaging_) {
        messaging_->TokenReceived().RemoveOwner(this);
        messaging_->MessageReceived().RemoveOwner(this);
    }
    SDKSingleton<FirebaseManager>::OnDestroy();
}

void FirebaseManager::OnDependencies(sdk::analytics::DependencyStatus status) {
    // Set before Sharing() is called below, because a switch turned on in the meantime signs up
    // for messaging there only when this flag is true. The later InitMessaging() then returns
    // early.
    isFirebaseReady = status == sdk::analytics::DependencyStatus::Available;
    // Collection follows the grown-ups' switch from here on (on unless switched off).
    collectionSwitched_ = true;
    sdk::analytics::AnalyticsService::Get().SetAnalyticsCollectionEnabled(Sharing());
    if (!isFirebaseReady) {
        engine::Log::Error(std::string("❌ Firebase failed to initialise: ") +
                           sdk::analytics::DependencyStatusName(status));
        // Ends RemoteConfigPending(), so whoever waits on it is not held up by a fetch that will
        // not start.
        remoteConfigSettled_ = true;  // no remote settings this run: the defaults hold
        return;
    }
    engine::Log::Info("✅ Firebase initialised.");
    InitRemoteConfig();
    // Remote configuration comes in either way; the messaging sign-up only while sharing.
    if (Sharing()) InitMessaging();
    SendQueuedEvents();
}

// Waits first and checks afterwards, so the first attempt comes about 5 s after Start. An event
// queued offline at 12 s, with the network back at 13 s, goes out at about 15 s.
engine::Routine FirebaseManager::FlushEvery5Seconds() {
    while (true) {
        co_await engine::WaitSeconds{5.0f};
        if (sdk::ads::NetworkReachability::IsOnline() && isFirebaseReady && Sharing())
            SendQueuedEvents();
    }
}

void FirebaseManager::LogEvent(const std::string& eventName,
                               std::optional<ParameterMap> parameters) {
    if (!Sharing()) return;  // neither sent nor kept for later
    if (isFirebaseReady && sdk::ads::NetworkReachability::IsOnline()) {
        Send(eventName, parameters);
        return;
    }
    engine::Log::Warning("⚠️ Firebase not ready or network lost. Event queued: " + eventName);
    // Must come before the next line, which moves the parameters away. A queued event is traced
    // twice: here with the queued mark, and again without it when Send runs.
    TraceEvent(eventName, parameters, true);
    eventQueue.emplace_back(eventName, std::move(parameters));
}

void FirebaseManager::Send(const std::string& name, const std::optional<ParameterMap>& parameters) {
    // An event without parameters is sent with an empty map, while the trace is still given the
    // original optional.
    sdk::analytics::AnalyticsService::Get().LogEvent(name, parameters.value_or(ParameterMap{}));
    TraceEvent(name, parameters, false);
    engine::Log::Info("✅ Event Sent: " + name);
}

void FirebaseManager::SendQueuedEvents() {
    if (!Sharing()) return;
    while (!eventQueue.empty()) {
        auto entry = std::move(eventQueue.front());
        // The entry is taken out before it is sent, so it cannot be sent a second time if sending
        // leads back into this loop.
        eventQueue.pop_front();
        Send(entry.first, entry.second);
    }
}

// Writes the event as one trace record, with params as an empty object when there are none.
// RateGame(5) gives name "rate_game" and params {"rate":"5"}, the rating being text rather than a
// number.
void FirebaseManager::TraceEvent(const std::string& name,
                                 const std::optional<ParameterMap>& parameters, bool queued) {
    if (!engine::Trace::enabled()) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    if (parameters)
        for (const auto& [k, v] : *parameters) params[k] = v;
    engine::TraceEvent e("analytics");
    e.Str("name", name).Raw("params", params.dump());
    if (queued) e.Bool("queued", true);
    engine::Trace::Emit(e);
}

void FirebaseManager::ShowAd(AdType adType, const std::string& name) {
    if (const char* event = ShowEventName(adType)) LogEvent(event, ParameterMap{{"name", name}});
}

// Builds the name from the show event: Interstitial gives "ad_inter_show" and so
// "ad_inter_show_fail". A type without a show event returns null and is skipped.
void FirebaseManager::ShowAdFail(AdType adType) {
    if (const char* event = ShowEventName(adType)) LogEvent(std::string(event) + "_fail");
}

void FirebaseManager::RateGame(int rate) {
    LogEvent(SentData::RATE_GAME, ParameterMap{{"rate", std::to_string(rate)}});
}

// Goes round LogEvent and so round its queue, which is why the sharing check and the trace are
// repeated here.
void FirebaseManager::PlayGame(const std::string& roomId) {
    if (!Sharing()) return;
    ParameterMap params{{"content", roomId}, {"content_type", "gameplay"}};
    sdk::analytics::AnalyticsService::Get().LogEvent("select_content", params);
    TraceEvent("select_content", params, false);
}

void FirebaseManager::OnAdRevenuePaidEvent(double revenue, const sdk::ads::ResponseInfo& info) {
    if (!Sharing()) return;  // the revenue record is analytics too
    // The ad source as the mediation adapter reports it.
    const auto& source = info.loadedAdapterResponseInfo;
    sdk::attribution::ExtraParameters extra{{"ad_unit_name", source.adSourceId},
                                            {"ad_format", source.adSourceInstanceName}};
    sdk::attribution::AdRevenueData data;
    data.monetizationNetwork = source.adSourceName;
    data.mediationNetwork = sdk::attribution::MediationNetwork::AdsSdkMediation;
    data.currencyIso4217Code = "USD";
    // Passed on unscaled next to the fixed "USD", so the caller must hand over whole dollars, not
    // cents or micros.
    data.eventRevenue = revenue;
    sdk::attribution::AttributionService::Get().LogAdRevenue(data, extra);
}

// --- remote configuration ---------------------------------------------------------------------

void FirebaseManager::InitRemoteConfig() {
    // The current GameConfig values serve as defaults, so a key the server does not set reads back
    // as the built-in value. Keys and types must match the reads in OnActivated; a new setting
    // needs an entry in both places.
    std::vector<std::pair<std::string, RemoteConfigService::Default>> defaults{
        {"IsRetryLoadAds", GameConfig::IsRetryLoadAds},
        {"AdDurationNativeCollapse", int64_t{GameConfig::AdDurationNativeCollapse}},
        {"UseBannerNative", GameConfig::UseBannerNative},
        {"MaxRetryLoadAd", int64_t{GameConfig::MaxRetryLoadAd}},
        {"CountDownTime", int64_t{GameConfig::CountDownTime}},
        {"InReview", GameConfig::InReview}};
    engine::Ref<FirebaseManager> self(this);
    RemoteConfigService::Get().SetDefaultsAsync(defaults, [self] {
        if (!self) return;
        RemoteConfigService::Get().FetchAsync(0, [self](bool ok) {
            if (FirebaseManager* m = self.get())
                engine::ErrorBoundary::Guard(m, "OnFetched", [&] { m->OnFetched(ok); });
        });
    });
}

// A failed fetch settles the configuration without setting isRemoteConfigFetched: waiting ends,
// GameConfig keeps its values and the two getters go on returning none and 0.
void FirebaseManager::OnFetched(bool ok) {
    if (!ok) {
        engine::Log::Error("❌ Failed to fetch remote config.");
        remoteConfigSettled_ = true;
        return;
    }
    engine::Ref<FirebaseManager> self(this);
    // The activation result is ignored; the values are read out either way.
    RemoteConfigService::Get().ActivateAsync([self](bool) {
        if (FirebaseManager* m = self.get())
            engine::ErrorBoundary::Guard(m, "OnActivated", [&] { m->OnActivated(); });
    });
}

void FirebaseManager::OnActivated() {
    isRemoteConfigFetched = true;
    remoteConfigSettled_ = true;
    engine::Log::Info("✅ Remote Config Fetched and Activated.");
    auto& rc = RemoteConfigService::Get();
    GameConfig::IsRetryLoadAds = rc.GetValue("IsRetryLoadAds").BooleanValue();
    // Whole numbers arrive as 64-bit values and are narrowed to the 32-bit fields of GameConfig.
    GameConfig::AdDurationNativeCollapse =
        static_cast<int32_t>(rc.GetValue("AdDurationNativeCollapse").LongValue());
    GameConfig::UseBannerNative = rc.GetValue("UseBannerNative").BooleanValue();
    GameConfig::InReview = rc.GetValue("InReview").BooleanValue();
    GameConfig::MaxRetryLoadAd = static_cast<int32_t>(rc.GetValue("MaxRetryLoadAd").LongValue());
    GameConfig::CountDownTime = static_cast<int32_t>(rc.GetValue("CountDownTime").LongValue());
}

std::optional<std::string> FirebaseManager::GetRemoteConfigString(const std::string& key) const {
    if (!isRemoteConfigFetched) return std::nullopt;
    return RemoteConfigService::Get().GetValue(key).text;
}

// A 0 can mean not activated yet or a real 0; isRemoteConfigFetched tells them apart.
int FirebaseManager::GetRemoteConfigInt(const std::string& key) const {
    if (!isRemoteConfigFetched) return 0;
    return static_cast<int>(RemoteConfigService::Get().GetValue(key).LongValue());
}

// --- messaging ----------------------------------------------------------------------------------

void FirebaseManager::InitMessaging() {
    // A non-null messaging_ marks an existing sign-up, and this check keeps the handlers from
    // being added twice.
    if (messaging_) return;  // signed up already
    messaging_ = &sdk::analytics::MessagingService::Get();
    // Listening for the token is what asks the service for one.
    messaging_->TokenReceived().Add<&FirebaseManager::OnTokenReceived>(this);
    messaging_->MessageReceived().Add<&FirebaseManager::OnMessageReceived>(this);
    engine::Ref<FirebaseManager> self(this);
    messaging_->SubscribeAsync(kTopic, [self](bool ok, const std::string& error) {
        if (!self) return;
        if (ok)
            engine::Log::Info("✅ Subscribed to topic /topics/all");
        else
            engine::Log::Error("❌ Subscription to topic /topics/all failed: " + error);
    });
}

void FirebaseManager::StopMessaging() {
    sdk::analytics::MessagingService* messaging = messaging_;
    if (!messaging) return;
    // Cleared at once rather than in the reply, so switching sharing on again can sign up without
    // waiting for the unsubscribe to finish.
    messaging_ = nullptr;
    messaging->TokenReceived().RemoveOwner(this);
    messaging->MessageReceived().RemoveOwner(this);
    engine::Ref<FirebaseManager> self(this);
    messaging->UnsubscribeAsync(kTopic, [self](bool ok, const std::string& error) {
        if (!self) return;
        if (ok)
            engine::Log::Info("Unsubscribed from topic /topics/all");
        else
            engine::Log::Error("❌ Unsubscribing from topic /topics/all failed: " + error);
    });
}

void FirebaseManager::OnTokenReceived(const std::string& /*token*/) {
    // The token identifies the device: its value stays out of the log.
    engine::Log::Info("📩 Firebase registration token received.");
}

void FirebaseManager::OnMessageReceived(const sdk::analytics::Message& message) {
    std::string data;
    // Joins the pairs with commas, so a=1 and b=2 are logged as {a=1, b=2}; a message without data
    // gives {}.
    for (const auto& [k, v] : message.data) data += (data.empty() ? "" : ", ") + k + "=" + v;
    engine::Log::Info("📨 Message received: {" + data + "}");
    if (message.notification) {
        engine::Log::Info("🔔 Notification Title: " + message.notification->title);
        engine::Log::Info("📜 Notification Body: " + message.notification->body);
    }
}

ENGINE_REGISTER_COMPONENT(FirebaseManager);

}  // namespace game::services
