// The analytics manager: the event queue and its flush, the ad show events, remote
// configuration into the game settings, messaging, revenue, and what never leaves the device.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "game/ads/GameConfig.h"
#include "game/services/ParentSettings.h"
#include "game/ui/PanelRateGame.h"

using game::ads::AdManager;
using game::ads::AdType;
using game::ads::GameConfig;
using game::services::FirebaseManager;
using game::services::ParentSettings;
using ::testing::ElementsAre;

namespace {

// Drives the analytics manager against sandbox services on simulated time. A test writes any
// settings of its own, creates the manager, lets time pass with Seconds or a single world step,
// and then reads what the analytics, messaging, remote configuration and attribution sandboxes
// recorded. An event can be followed through the manager's queue, the trace and the service, which
// tells waiting from sent and from dropped. The sharing switch and the online flag are shared
// state that the manager reacts to while it runs.
class FirebaseManagerTest : public services_testing::ServicesTest {
  protected:
    // Returns before the dependency check has answered. With the fixture's settings that takes 0.5
    // simulated seconds, so a test that needs a ready manager has to let time pass itself, usually
    // 0.6 s.
    FirebaseManager& Create() {
        Scene("_1_CHOOSE_LEVEL");
        FirebaseManager* m = FirebaseManager::Instance();
        m->Init();
        return *m;
    }
    // Picks the analytics events by their "queued" flag; an event without the field counts as not
    // queued. The trace also holds purchase events, so those are skipped first.
    std::vector<std::string> TracedNames(bool queued) {
        std::vector<std::string> out;
        for (const auto& e : trace.events) {
            if (e.ev() != "analytics") continue;
            bool isQueued = e.Find("queued") && e.Find("queued")->b;
            if (isQueued == queued) out.push_back(e.Find("name")->s);
        }
        return out;
    }
};

TEST_F(FirebaseManagerTest, EventsLoggedBeforeTheServiceIsReadyGoOutInOrderWhenItIs) {
    FirebaseManager& m = Create();
    m.LogEvent("first");
    m.RateGame(4);
    m.LogEvent("third", FirebaseManager::ParameterMap{{"b", "2"}, {"a", "1"}});
    EXPECT_FALSE(m.isFirebaseReady);
    EXPECT_TRUE(analytics().events().empty());
    EXPECT_THAT(TracedNames(true), ElementsAre("first", "rate_game", "third"));

    Seconds(0.6);  // the dependency check answers after 0.5 s
    ASSERT_TRUE(m.isFirebaseReady);
    EXPECT_THAT(SentNames(), ElementsAre("first", "rate_game", "third"));
    // The rating is passed as a number but arrives as text: RateGame(4) becomes rate = "4".
    EXPECT_EQ(analytics().events()[1].parameters, (sdk::analytics::Parameters{{"rate", "4"}}));
    EXPECT_EQ(analytics().events()[2].parameters,
              (sdk::analytics::Parameters{{"b", "2"}, {"a", "1"}}));
    // The flush traces the events a second time, now as not queued, so the same three names appear
    // once under each flag.
    EXPECT_THAT(TracedNames(false), ElementsAre("first", "rate_game", "third"));
    EXPECT_EQ(m.queuedEvents(), 0u);
}

TEST_F(FirebaseManagerTest, AnEventLoggedOfflineGoesOutAtTheFirstTickAfterTheConnectionReturns) {
    FirebaseManager& m = Create();
    // The clock reads 1 s here, then 4, 7, 9 and 10.2 s after the later waits. The tick at 5 s
    // finds no connection and must keep the event, and the return of the connection at 7 s sends
    // nothing by itself; the tick at 10 s does.
    Seconds(1);
    ASSERT_TRUE(m.isFirebaseReady);
    online = false;
    m.LogEvent("offline_event");
    Seconds(3.0);  // the 5 s tick passes while still offline
    Seconds(3.0);
    EXPECT_TRUE(analytics().events().empty());
    online = true;
    Seconds(2.0);  // t = 9: the next tick is at 10 s
    EXPECT_TRUE(analytics().events().empty());
    Seconds(1.2);
    EXPECT_THAT(SentNames(), ElementsAre("offline_event"));
}

TEST_F(FirebaseManagerTest, AFailedDependencyCheckKeepsEveryEventQueued) {
    assets.Write("config/analytics_sandbox.json",
                 R"({"dependencySeconds": 0.2, "dependencyStatus": "UnavailableMissing"})");
    FirebaseManager& m = Create();
    m.LogEvent("early");
    // Eleven seconds cover the failed answer at 0.2 s and the flush ticks at 5 and 10 s, so the
    // queue has had two chances to leak.
    Seconds(11);
    m.LogEvent("late");
    EXPECT_FALSE(m.isFirebaseReady);
    EXPECT_TRUE(analytics().events().empty());
    EXPECT_EQ(m.queuedEvents(), 2u);
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
    // Collection follows the sharing switch, not readiness, so it stays on here although the check
    // failed. Topic subscription and the remote fetch do depend on readiness.
    EXPECT_TRUE(analytics().collectionEnabled());
    EXPECT_TRUE(messaging().subscribedTopics().empty());
    EXPECT_EQ(remote().serverRequests(), 0);
}

TEST_F(FirebaseManagerTest, ShowEventsByAdType) {
    FirebaseManager& m = Create();
    // Past readiness, events go straight to the service, so the counts below can be compared right
    // after each call.
    Seconds(0.6);
    struct Case {
        AdType type;
        const char* show;
    };
    const Case cases[] = {
        {AdType::Banner, "ad_banner_show"},      {AdType::MREC, "ad_mrec_show"},
        {AdType::Interstitial, "ad_inter_show"}, {AdType::InterstitialOpen, "ad_inter_open_show"},
        {AdType::Rewarded, "ad_reward_show"},    {AdType::AppOpen, "ad_open_show"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.show);
        size_t before = analytics().events().size();
        m.ShowAd(c.type, "Unit_1");
        m.ShowAdFail(c.type);
        // One show and one failure per type: exactly two new events, the failure named after the
        // show, as in ad_banner_show and ad_banner_show_fail, and sent without the unit name.
        ASSERT_EQ(analytics().events().size(), before + 2);
        EXPECT_EQ(analytics().events()[before].name, c.show);
        EXPECT_EQ(analytics().events()[before].parameters,
                  (sdk::analytics::Parameters{{"name", "Unit_1"}}));
        EXPECT_EQ(analytics().events()[before + 1].name, std::string(c.show) + "_fail");
        EXPECT_TRUE(analytics().events()[before + 1].parameters.empty());
    }
    // Native has no show event. The queue is checked as well, so that a silent service cannot be
    // explained by events still waiting.
    size_t before = analytics().events().size();
    m.ShowAd(AdType::Native, "Native_1");
    m.ShowAdFail(AdType::Native);
    EXPECT_EQ(analytics().events().size(), before);
    EXPECT_EQ(m.queuedEvents(), 0u);
}

TEST_F(FirebaseManagerTest, PlayGameGoesStraightToTheServiceEvenBeforeReadiness) {
    FirebaseManager& m = Create();
    // No time has passed since Create, so LogEvent would have queued this; PlayGame calls the
    // analytics client directly and leaves the queue empty.
    m.PlayGame("HIPPO_SCENE");
    ASSERT_EQ(analytics().events().size(), 1u);
    EXPECT_EQ(analytics().events()[0].name, "select_content");
    EXPECT_EQ(
        analytics().events()[0].parameters,
        (sdk::analytics::Parameters{{"content", "HIPPO_SCENE"}, {"content_type", "gameplay"}}));
    EXPECT_EQ(m.queuedEvents(), 0u);
}

TEST_F(FirebaseManagerTest, RemoteValuesReachTheSettingsOnceActivated) {
    assets.Write("config/remote_config.json", R"({"fetchSeconds": 1.0, "values": {
        "MaxRetryLoadAd": 7, "CountDownTime": 25, "UseBannerNative": false,
        "IsRetryLoadAds": true, "AdDurationNativeCollapse": 40, "Greeting": "hello"}})");
    FirebaseManager& m = Create();
    Seconds(0.6);  // ready: defaults registered, fetch asked
    // Before the fetch is activated the getter answers 0 for a number and an empty optional for a
    // string, even for a key with a registered default. The game setting holds its own 3
    // meanwhile, so game code reads GameConfig and is not hit by the 0.
    EXPECT_EQ(m.GetRemoteConfigInt("MaxRetryLoadAd"), 0);  // the default is 3
    EXPECT_FALSE(m.GetRemoteConfigString("Greeting").has_value());
    EXPECT_EQ(GameConfig::MaxRetryLoadAd, 3);

    // The fetch is asked for at about 0.5 s and takes 1 s, so at 1.8 s the values have arrived and
    // been activated.
    Seconds(1.2);
    ASSERT_TRUE(m.isRemoteConfigFetched);
    // A single fetch was made, with an expiration of zero, which asks for fresh values instead of
    // cached ones.
    EXPECT_THAT(remote().fetchExpirations(), ElementsAre(0.0));
    EXPECT_EQ(m.GetRemoteConfigInt("MaxRetryLoadAd"), 7);
    EXPECT_EQ(m.GetRemoteConfigString("Greeting"), "hello");
    EXPECT_EQ(GameConfig::MaxRetryLoadAd, 7);
    EXPECT_EQ(GameConfig::CountDownTime, 25);
    EXPECT_FALSE(GameConfig::UseBannerNative);
    EXPECT_TRUE(GameConfig::IsRetryLoadAds);
    EXPECT_EQ(GameConfig::AdDurationNativeCollapse, 40);
    EXPECT_FALSE(GameConfig::InReview);  // not on the server: the default stays
    EXPECT_TRUE(log.Contains("✅ Remote Config Fetched and Activated."));
}

TEST_F(FirebaseManagerTest, AFailedFetchKeepsTheSettings) {
    assets.Write("config/remote_config.json", R"({"values": {"MaxRetryLoadAd": 9}})");
    FirebaseManager& m = Create();
    // The connection is cut before any time passes, so it is already gone when readiness triggers
    // the fetch. The 9 on the server therefore stays out of reach and the setting keeps its 3.
    online = false;
    Seconds(3);
    EXPECT_FALSE(m.isRemoteConfigFetched);
    EXPECT_EQ(GameConfig::MaxRetryLoadAd, 3);
    EXPECT_TRUE(log.Contains("❌ Failed to fetch remote config."));
}

TEST_F(FirebaseManagerTest, ARemoteReviewFlagStopsTheAds) {
    assets.Write("config/remote_config.json", R"({"values": {"InReview": true}})");
    Configure(ads_testing::Unit("Banner", "Banner", "banner"));
    AdManager& ads = StartUp();  // the start-up object creates the analytics manager
    Seconds(3);
    ASSERT_TRUE(GameConfig::InReview);
    // Start-up may have asked for ads before the flag arrived, so the count is taken now and only
    // requests made after it would show as a difference.
    size_t requests = sandbox().requests().size();
    ads.ShowAd(AdType::Banner, "menu");
    Seconds(2);
    EXPECT_EQ(sandbox().requests().size(), requests);
    EXPECT_TRUE(sandbox().Presentation().banners.empty());
}

TEST_F(FirebaseManagerTest, MessagingSubscribesToAllAndNeverShowsTheToken) {
    FirebaseManager& m = Create();
    Seconds(1.5);
    ASSERT_TRUE(m.isFirebaseReady);
    // Without a delivered token the searches for it further down would prove nothing, hence the
    // assertion. The 1.5 s wait covers readiness at 0.5 s, the token's 0.2 s and the
    // subscription's 0.3 s.
    ASSERT_TRUE(messaging().tokenDelivered());
    EXPECT_THAT(messaging().subscribedTopics(), ElementsAre("/topics/all"));
    sdk::analytics::Message msg;
    msg.data = {{"promo", "spring"}};
    msg.notification = sdk::analytics::MessageNotification{"New patient", "A zebra is waiting"};
    messaging().InjectMessage(msg);
    // An injected message is handled on the next world step, not inside the call.
    world->Step();
    EXPECT_TRUE(log.Contains("promo=spring"));
    EXPECT_TRUE(log.Contains("🔔 Notification Title: New patient"));
    EXPECT_TRUE(log.Contains("📜 Notification Body: A zebra is waiting"));
    EXPECT_FALSE(log.Contains(messaging().token()));
    // The log is not the only way out: every field of the recorded analytics and purchase trace
    // events is searched too.
    for (const auto& e : trace.events)
        for (const auto& [k, v] : e.fields())
            EXPECT_EQ(v.s.find(messaging().token()), std::string::npos);
}

TEST_F(FirebaseManagerTest, AFailedTopicSubscriptionIsLogged) {
    assets.Write("config/messaging_sandbox.json", R"({"subscribeFails": true})");
    Create();
    Seconds(2);
    EXPECT_TRUE(messaging().subscribedTopics().empty());
    EXPECT_TRUE(log.Contains("Subscription to topic /topics/all failed"));
}

TEST_F(FirebaseManagerTest, IdentifierCollectionIsOffBeforeAnythingIsSentAndNeverWritten) {
    auto dir = testing_support::MakeTempDir("analytics");
    // The folder is set before the manager exists, so that the file holds whatever is sent from
    // its first moment on.
    analytics().UseDataDir(dir);
    FirebaseManager& m = Create();
    // Checked with no time passed since Init: the identifier must be off before the first event
    // can leave, and one call is enough.
    EXPECT_FALSE(analytics().identifierCollectionEnabled());
    EXPECT_EQ(analytics().identifierCollectionCalls(), 1);
    Seconds(0.6);
    m.RateGame(5);
    m.ShowAd(AdType::Interstitial, "Inter_High");
    std::ifstream in(dir / "analytics_events.jsonl");
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "rate_game");
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"rate", "5"}}));
    EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"name", "Inter_High"}}));
    for (const auto& l : lines) {
        std::vector<std::string> keys;
        for (auto& [k, v] : l.items()) keys.push_back(k);
        // The key set is compared whole, so any extra field written beside time, name and
        // parameters, such as an identifier, fails here.
        EXPECT_THAT(keys, ::testing::UnorderedElementsAre("t", "name", "params"));
    }
    std::filesystem::remove_all(dir);
}

TEST_F(FirebaseManagerTest, RevenueGoesToAttributionInDollars) {
    FirebaseManager& m = Create();
    sdk::ads::ResponseInfo info{
        "resp-1",
        {"Sandbox Network", "SandboxAdapter", "5450213213286189855", "Sandbox (default)"}};
    m.OnAdRevenuePaidEvent(0.0042, info);
    // Revenue does not wait for analytics readiness; the record is there although no time has
    // passed. The amount is handed on unscaled, 0.0042 in and 0.0042 out.
    ASSERT_EQ(attribution().records().size(), 1u);
    const auto& r = attribution().records()[0];
    EXPECT_EQ(r.revenue.currencyIso4217Code, "USD");
    EXPECT_DOUBLE_EQ(r.revenue.eventRevenue, 0.0042);
    EXPECT_EQ(r.revenue.monetizationNetwork, "Sandbox Network");
    EXPECT_EQ(r.revenue.mediationNetwork, sdk::attribution::MediationNetwork::AdsSdkMediation);
    // The source's identifier and instance name, never the adapter's class or the source's name.
    EXPECT_EQ(r.extra, (sdk::attribution::ExtraParameters{{"ad_unit_name", "5450213213286189855"},
                                                          {"ad_format", "Sandbox (default)"}}));
}

TEST_F(FirebaseManagerTest, AdUnitsReportTheirShowsThroughTheStartUpObject) {
    Configure(ads_testing::Unit("Inter_Main", "Interstitial", "inter"));
    AdManager& ads = StartUp();
    Seconds(1.5);
    ASSERT_TRUE(ads.IsAdReady(AdType::Interstitial));
    ads.ShowAd(AdType::Interstitial, "test");
    Seconds(6);  // closes by itself after 5 s
    auto names = SentNames();
    // Searched for rather than compared as a whole list, since start-up and the ad's life may send
    // events of their own.
    EXPECT_NE(std::find(names.begin(), names.end(), "ad_inter_show"), names.end());
    EXPECT_FALSE(attribution().records().empty());
}

}  // namespace

TEST_F(FirebaseManagerTest, TheRatingPanelsSendTheirStars) {
    Create();
    Seconds(0.6);
    // The panel is handed no manager; its static call reaches the instance that Create has set up.
    game::ui::PanelRateGame::ReportRating(2);
    EXPECT_THAT(SentNames(), ElementsAre("rate_game"));
    EXPECT_EQ(analytics().events()[0].parameters, (sdk::analytics::Parameters{{"rate", "2"}}));
}

namespace {

// Everything the game hands to the analytics manager, one call each.
void EveryKindOfReport(FirebaseManager& m) {
    // Six of these calls end in analytics and the last one in attribution. The sharing test below
    // expects the six names in this order, so a new call here needs a new name there.
    m.LogEvent("plain");
    m.LogEvent("with_params", FirebaseManager::ParameterMap{{"a", "1"}});
    m.ShowAd(AdType::Interstitial, "Inter_High");
    m.ShowAdFail(AdType::Banner);
    m.RateGame(5);
    m.PlayGame("HIPPO_SCENE");
    m.OnAdRevenuePaidEvent(0.002, sdk::ads::ResponseInfo{"resp", {"Net", "Adapter", "1", "i"}});
}

}  // namespace

TEST_F(FirebaseManagerTest, SharingOffSendsAndQueuesNothingBeforeOrAfterReadiness) {
    auto dir = testing_support::MakeTempDir("analytics-off");
    analytics().UseDataDir(dir);
    attribution().UseDataDir(dir);
    // Set before Create, so the manager starts with sharing off instead of being switched while it
    // runs.
    ParentSettings::SetAnalyticsOn(false);
    FirebaseManager& m = Create();
    for (double wait : {0.0, 0.6, 6.0}) {  // not ready yet, just ready, after a flush tick
        SCOPED_TRACE(wait);
        Seconds(wait);
        EveryKindOfReport(m);
        world->Step();
        EXPECT_EQ(m.queuedEvents(), 0u);
        EXPECT_TRUE(analytics().events().empty());
        EXPECT_TRUE(attribution().records().empty());
        EXPECT_TRUE(trace.events.empty()) << "no analytics event traced as sent or queued";
    }
    EXPECT_TRUE(m.isFirebaseReady);
    EXPECT_FALSE(analytics().collectionEnabled()) << "the client collects nothing of its own";
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics_events.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(dir / "attribution_revenue.jsonl"));

    // Switched on later: what happens from then on goes out; nothing from before.
    ParentSettings::SetAnalyticsOn(true);
    // The manager picks up the switch on a world step; the reports wait for that.
    world->Step();
    EXPECT_TRUE(analytics().collectionEnabled());
    EveryKindOfReport(m);
    // Long enough to cross a flush tick, so anything kept from the three earlier rounds would go
    // out now and break the exact list below.
    Seconds(6);
    EXPECT_THAT(SentNames(), ElementsAre("plain", "with_params", "ad_inter_show",
                                         "ad_banner_show_fail", "rate_game", "select_content"));
    EXPECT_EQ(attribution().records().size(), 1u);
    std::filesystem::remove_all(dir);
}

TEST_F(FirebaseManagerTest, SwitchingSharingOffDropsWhatWaitsSoNothingGoesOutWhenItIsBack) {
    FirebaseManager& m = Create();
    m.LogEvent("before_ready");
    m.RateGame(3);
    ASSERT_EQ(m.queuedEvents(), 2u);
    ParentSettings::SetAnalyticsOn(false);  // the grown-ups' corner, before the service is up
    // The service becomes ready while sharing is off; the two waiting events are thrown away then,
    // not held for later.
    Seconds(0.6);
    EXPECT_TRUE(m.isFirebaseReady);
    EXPECT_EQ(m.queuedEvents(), 0u);
    ParentSettings::SetAnalyticsOn(true);
    Seconds(6);
    EXPECT_TRUE(analytics().events().empty());

    // Offline, then off while events wait for the connection.
    online = false;
    m.LogEvent("offline");
    ASSERT_EQ(m.queuedEvents(), 1u);
    ParentSettings::SetAnalyticsOn(false);
    world->Step();
    EXPECT_EQ(m.queuedEvents(), 0u) << "dropped within a frame, nobody calls the manager";
    // Both conditions for sending are restored and a tick goes by, so an event that was merely
    // held back would show up.
    ParentSettings::SetAnalyticsOn(true);
    online = true;
    Seconds(6);
    EXPECT_TRUE(analytics().events().empty());
}

TEST_F(FirebaseManagerTest, SharingOffAsksForNoTokenAndSubscribesToNoTopicButStillFetchesSettings) {
    assets.Write("config/remote_config.json",
                 R"({"fetchSeconds": 0.2, "values": {"MaxRetryLoadAd": 7}})");
    ParentSettings::SetAnalyticsOn(false);  // switched off in an earlier run
    FirebaseManager& m = Create();
    Seconds(3);
    ASSERT_TRUE(m.isFirebaseReady);
    EXPECT_TRUE(m.isRemoteConfigFetched) << "remote configuration may still come";
    EXPECT_EQ(GameConfig::MaxRetryLoadAd, 7);
    EXPECT_FALSE(messaging().tokenDelivered()) << "a token was asked for";
    // Requests are counted beside the topic list, because a pending or failed request would leave
    // that list empty too.
    EXPECT_EQ(messaging().subscribeRequests(), 0);
    EXPECT_TRUE(messaging().subscribedTopics().empty());
    sdk::analytics::Message msg;
    msg.data = {{"promo", "spring"}};
    messaging().InjectMessage(msg);
    world->Step();
    EXPECT_FALSE(log.Contains("promo=spring")) << "a message was listened to";
    EXPECT_FALSE(log.Contains("registration token"));
    // These searches cover the whole log since the start, so they have to come before sharing is
    // switched on and the topic lines appear.
    EXPECT_FALSE(log.Contains("topic"));

    // On: signed up as at start.
    ParentSettings::SetAnalyticsOn(true);
    Seconds(1);
    EXPECT_TRUE(messaging().tokenDelivered());
    EXPECT_THAT(messaging().subscribedTopics(), ElementsAre("/topics/all"));
    EXPECT_TRUE(log.Contains("Subscribed to topic /topics/all"));

    // Off again: signed off, and messages are no longer listened to.
    ParentSettings::SetAnalyticsOn(false);
    Seconds(1);
    EXPECT_TRUE(messaging().subscribedTopics().empty()) << "still on the topic";
    EXPECT_TRUE(log.Contains("Unsubscribed from topic /topics/all"));
    messaging().InjectMessage(msg);
    world->Step();
    EXPECT_FALSE(log.Contains("promo=spring"));

    // And on once more: one sign-up, not two.
    ParentSettings::SetAnalyticsOn(true);
    Seconds(1);
    EXPECT_THAT(messaging().subscribedTopics(), ElementsAre("/topics/all"));
    // The count runs over the whole test: one request for the first switch-on and one for the
    // second.
    EXPECT_EQ(messaging().subscribeRequests(), 2);
    messaging().InjectMessage(msg);
    world->Step();
    EXPECT_TRUE(log.Contains("promo=spring"));
}
