// One ad unit over the sandbox: loaded state per kind, banner views, show-once full-screen
// ads, revenue reports, and the configuration list it is built from.

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "TestWorld.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/ads/AdConfigList.h"
#include "game/ads/IAdAnalytics.h"

using game::ads::AdManager;
using game::ads::AdType;
using game::ads::AdUnit;
using game::ads::AdUnitConfig;

namespace {

// Writes down what the units report, as "Type:Name" for shows. The manager is handed a plain
// pointer to it, so a test that keeps one as a local detaches it with SetAnalytics(nullptr) before
// it goes out of scope.
class RecordingAnalytics : public game::ads::IAdAnalytics {
  public:
    void ShowAd(AdType type, const std::string& name) override {
        shows.push_back(std::string(game::ads::AdUnitConfig::TypeName(type)) + ":" + name);
    }
    // Both lists grow together, so revenues[i] and sources[i] belong to the same report.
    void OnAdRevenuePaidEvent(double revenue, const sdk::ads::ResponseInfo& info) override {
        revenues.push_back(revenue);
        sources.push_back(info.loadedAdapterResponseInfo.adSourceName);
    }
    std::vector<std::string> shows, sources;
    std::vector<double> revenues;
};

class AdUnitTest : public ads_testing::AdsTest {};

// A failed banner keeps its view (it counts as loaded until hidden), but the view is never
// made visible: nothing of it is on screen, neither at once nor when shown again.
TEST_F(AdUnitTest, FailedBannerKeepsItsViewUntilHiddenAndShowsNothing) {
    // A fill rate of 0 makes both loads fail, so the views exist but never hold an ad.
    Configure(ads_testing::Unit("Banner", "Banner", "banner") + "," +
                  ads_testing::Unit("Mrec", "MREC", "mrec"),
              ads_testing::SandboxJson(R"("banner": {"fillRate": 0}, "mrec": {"fillRate": 0})"));
    AdManager& m = StartUp();
    for (const char* name : {"Banner", "Mrec"}) {
        SCOPED_TRACE(name);
        AdUnit* u = m.FindUnit(name);
        u->LoadAd();
        EXPECT_TRUE(u->IsLoaded());  // from the start of the load
        Seconds(1.5);
        EXPECT_TRUE(u->IsLoaded());  // the failure keeps the view
        u->LoadAd();                 // a loaded banner kind is shown, not loaded again
        // Still one request after two LoadAd calls: the kept view makes the second call a show.
        // Only hiding the unit releases the view.
        EXPECT_EQ(RequestsFor(u->config.adUnitId), 1);
        EXPECT_TRUE(log.Contains(u->GetAdName() + " loaded............"));
    }
    EXPECT_TRUE(sandbox().Presentation().banners.empty());
    m.ShowAd(AdType::Banner);
    m.ShowAd(AdType::MREC);
    EXPECT_TRUE(sandbox().Presentation().banners.empty());
    EXPECT_TRUE(log.Contains("Show Banner skipped: its view has no ad"));
    // HasBannerAd and IsLoaded differ on purpose here: the first asks whether the view holds an
    // ad, the second whether there is a view at all.
    EXPECT_FALSE(m.FindUnit("Banner")->HasBannerAd());
    m.FindUnit("Banner")->HideMREC();  // wrong kind: nothing
    EXPECT_TRUE(m.FindUnit("Banner")->IsLoaded());
    // Hiding through the manager reaches the unit of the right kind, and its view is gone, so it
    // no longer counts as loaded.
    m.HideMREC();
    EXPECT_FALSE(m.FindUnit("Mrec")->IsLoaded());
    EXPECT_TRUE(log.Contains("MREC Mrec hidden"));
}

// Full-width banners go across the top or bottom edge; a corner takes the standard banner.
TEST_F(AdUnitTest, BannerSizeFollowsItsPosition) {
    using sdk::ads::AdPosition;
    using sdk::ads::BannerSize;
    struct Case {
        AdType type;
        AdPosition position;
        BannerSize size;
    };
    // For a banner only the plain Top and Bottom edges give full width; corners and the center
    // fall back to Standard. An MREC keeps its medium rectangle wherever it is placed.
    const Case cases[] = {
        {AdType::Banner, AdPosition::Bottom, BannerSize::AnchoredAdaptiveFullWidth},
        {AdType::Banner, AdPosition::Top, BannerSize::AnchoredAdaptiveFullWidth},
        {AdType::Banner, AdPosition::BottomRight, BannerSize::Standard},
        {AdType::Banner, AdPosition::TopLeft, BannerSize::Standard},
        {AdType::Banner, AdPosition::Center, BannerSize::Standard},
        {AdType::MREC, AdPosition::Bottom, BannerSize::MediumRectangle},
        {AdType::MREC, AdPosition::BottomRight, BannerSize::MediumRectangle},
    };
    for (const Case& c : cases) {
        // The size depends on the configuration alone, so no manager or service has to be started
        // for this.
        AdUnitConfig config;
        config.adType = c.type;
        config.position = c.position;
        EXPECT_EQ(AdUnit::BannerSizeFor(config), c.size) << static_cast<int>(c.position);
    }
}

// Follows one interstitial through its life: not loaded while the request is under way, loaded
// when the answer comes, and used up by the show. Revenue is reported soon after it opens, but the
// show is counted only at the close.
TEST_F(AdUnitTest, FullScreenAdIsNoLongerLoadedOnceShown) {
    Configure(ads_testing::Unit("Inter", "Interstitial", "inter"));
    // Starting from this scene avoids the interstitial load that another first scene brings, so
    // the single request counted below is the unit's own.
    AdManager& m = StartUp("LOADING");
    RecordingAnalytics analytics;
    m.SetAnalytics(&analytics);
    AdUnit* u = m.FindUnit("Inter");
    u->LoadAd();
    EXPECT_FALSE(u->IsLoaded());
    Seconds(1.5);
    ASSERT_TRUE(u->IsLoaded());
    u->LoadAd();  // only logs
    EXPECT_EQ(RequestsFor("inter"), 1);
    u->ShowAd();
    // Checked without running any time: the ad is given up by the call itself, not when it closes,
    // so it cannot be shown twice.
    EXPECT_FALSE(u->IsLoaded());
    Seconds(0.1);
    EXPECT_TRUE(analytics.shows.empty());  // full-screen ads count when they close
    ASSERT_EQ(analytics.revenues.size(), 1u);
    // Revenue arrives in millionths of a currency unit and is divided before it is reported: 1000
    // / 1,000,000 = 0.001.
    EXPECT_DOUBLE_EQ(analytics.revenues[0], 0.001);  // 1000 micro-units
    EXPECT_EQ(analytics.sources[0], "Sandbox Network");
    // Together with the 0.1 s above this passes the 5 s after which the ad closes by itself.
    Seconds(5);
    EXPECT_EQ(analytics.shows, (std::vector<std::string>{"Interstitial:Inter"}));
    // The manager belongs to the fixture and outlives this local, so it must not keep the pointer.
    m.SetAnalytics(nullptr);
}

// An app-open ad is counted at the opposite end from an interstitial: already 0.1 s after the
// show, while it is still on screen.
TEST_F(AdUnitTest, AppOpenCountsWhenItOpensAndLogsItsLoadFailure) {
    Configure(ads_testing::Unit("Open", "AppOpen", "app-open"),
              ads_testing::SandboxJson(R"("app-open": {"closeAfterSeconds": 2})"));
    AdManager& m = StartUp();
    RecordingAnalytics analytics;
    m.SetAnalytics(&analytics);
    m.FindUnit("Open")->LoadAd();
    Seconds(1.5);
    EXPECT_TRUE(log.Contains(">>>>>>>>>>>>>>>>>AppOpenLoadCallback<<<<<<<<<<<<<<"));
    m.ShowAd(AdType::AppOpen);
    Seconds(0.1);
    EXPECT_EQ(analytics.shows, (std::vector<std::string>{"AppOpen:Open"}));
    Seconds(3);
    // The ad closes after 2 s and 3.1 s have passed, so this shows that the close does not count
    // it a second time.
    EXPECT_EQ(analytics.shows.size(), 1u);
    m.SetAnalytics(nullptr);

    // Taken offline only now, because the first half of the test needs a load that succeeds.
    online = false;
    m.FindUnit("Open")->LoadAd();
    Seconds(1.5);
    EXPECT_EQ(LevelOf(">>>>>>>>>>>>>>App Open Ad failed to load: Network error.. id Open"),
              engine::LogLevel::Warning)
        << "no connection is an everyday outcome, not an error";
    EXPECT_EQ(m.FindUnit("Open")->GetPenaltyScore(), 0);  // app-open failures are not penalised
}

// A unit without a usable identifier stops before the service is asked. That is why there is no
// request, no failure event and no penalty, only the log entry.
TEST_F(AdUnitTest, EmptyIdentifierLogsAndReportsNothing) {
    Configure(ads_testing::Unit("NoId", "Interstitial", ""));
    AdManager& m = StartUp("LOADING");
    int failures = 0;
    m.OnAdFailedToLoad.Add(engine::Handler<AdType, const sdk::ads::LoadAdError&>::Fn(
        this, nullptr, [&](AdType, const sdk::ads::LoadAdError&) { ++failures; }));
    m.FindUnit("NoId")->LoadAd();
    // Looked up before any time runs, so the error has to be logged by the LoadAd call itself.
    EXPECT_EQ(LevelOf("No valid ad unit ID provided for NoId"), engine::LogLevel::Error)
        << "a unit without an identifier is a fault of the ad list";
    // Time for a late request or a delayed failure to turn up, so that the zeros below mean
    // something.
    Seconds(2);
    EXPECT_TRUE(sandbox().requests().empty());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(m.FindUnit("NoId")->GetPenaltyScore(), 0);
}

// Unlike a full-screen ad, a native ad is not used up by showing it. Only a reload destroys it and
// asks for another.
TEST_F(AdUnitTest, NativeUnitStaysLoadedUntilReloaded) {
    Configure(ads_testing::Unit("Native", "Native", "native"));
    AdManager& m = StartUp();
    AdUnit* u = m.FindUnit("Native");
    u->LoadAd();
    Seconds(1.5);
    ASSERT_TRUE(u->IsLoaded());
    // Holding the old ad keeps its object alive after the unit lets go. Its destroyed flag can
    // still be read, and the new ad cannot get the same address, which the last comparison relies
    // on.
    auto ad = u->GetNativeAd();
    u->ShowAd();  // drawn by the presenters, never by the unit
    EXPECT_TRUE(u->IsLoaded());
    m.ReloadNativeAd();
    EXPECT_TRUE(ad->destroyed());
    EXPECT_FALSE(u->IsLoaded());
    Seconds(1.5);
    EXPECT_TRUE(u->IsLoaded());
    EXPECT_NE(u->GetNativeAd(), ad);
}

// Types may be given by name or by number, so 1 reads as MREC, and position 6 reads as Center.
// Record A leaves out the position and autoLoad and gets Bottom and true.
TEST(AdConfigList, ReadsRecordsWithDefaults) {
    auto list = game::ads::AdConfigList::FromJson(
        R"({"adUnits": [{"adName": "A", "adType": "Rewarded", "adUnitId": "x", "priority": 2},
                        {"adName": "B", "adType": 1, "position": 6, "autoLoad": false,
                         "useCustomPosition": true, "mrecCoordinates": [3, 4]}]})",
        "list.json");
    ASSERT_EQ(list.adUnits.size(), 2u);
    EXPECT_EQ(list.adUnits[0].adType, AdType::Rewarded);
    EXPECT_EQ(list.adUnits[0].priority, 2);
    EXPECT_EQ(list.adUnits[0].position, sdk::ads::AdPosition::Bottom);
    EXPECT_TRUE(list.adUnits[0].autoLoad);
    EXPECT_EQ(list.adUnits[1].adType, AdType::MREC);
    EXPECT_EQ(list.adUnits[1].position, sdk::ads::AdPosition::Center);
    EXPECT_EQ(list.adUnits[1].mrecCoordinates.x, 3.0f);
}

// Without a list for skipped entries, the first bad record makes FromJson throw. The message must
// name the file and the place: a missing adName is told by the record's path, the other cases by
// the offending field.
TEST(AdConfigList, BadRecordsNameTheFileAndPath) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    for (Case c : {Case{R"({"adUnits": [{"adType": "Banner"}]})", "/adUnits/0"},
                   Case{R"({"adUnits": [{"adName": "A", "adType": "Popup"}]})", "adType"},
                   Case{R"({"adUnits": [{"adName": "A", "colour": 1}]})", "colour"},
                   Case{R"({"adUnits": [{"adName": "A", "position": 9}]})", "position"},
                   Case{R"({"units": []})", "units"}}) {
        SCOPED_TRACE(c.json);
        try {
            game::ads::AdConfigList::FromJson(c.json, "list.json");
            // Reached only if FromJson did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const engine::SceneError& e) {
            EXPECT_NE(std::string(e.what()).find("list.json"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

// A bad unit among good ones is told by file and JSON path and left out; the others load, so
// the rewarded unit that unlocks the animals still serves.
TEST(AdConfigList, ABadUnitIsLeftOutAndTheOthersLoad) {
    // Of the five units A and C are good. B has text for its priority, the fourth has no name and
    // E has a position out of range; with the unknown "note" at the top level that makes four
    // problems.
    const char* json = R"({"adUnits": [{"adName": "A", "adType": "Banner"},
                                       {"adName": "B", "adType": "Rewarded", "priority": "high"},
                                       {"adName": "C", "adType": "Rewarded"},
                                       {"adType": "Interstitial"},
                                       {"adName": "E", "adType": "MREC", "position": 9}],
                           "note": 1})";
    std::vector<std::string> skipped;
    // Passing the list changes how errors are handled: a problem is added to it and reading goes
    // on, where the call without it throws.
    auto list = game::ads::AdConfigList::FromJson(json, "list.json", &skipped);
    ASSERT_EQ(list.adUnits.size(), 2u);
    EXPECT_EQ(list.adUnits[0].adName, "A");
    EXPECT_EQ(list.adUnits[1].adName, "C");
    ASSERT_EQ(skipped.size(), 4u);
    // rfind with start 0 returns 0 only if the text begins with this prefix, so the wording after
    // it is left open. The index is the unit's place in the JSON, not in the shortened result.
    EXPECT_EQ(skipped[0].rfind("list.json: /adUnits/1/priority: ", 0), 0u) << skipped[0];
    EXPECT_EQ(skipped[1].rfind("list.json: /adUnits/3/adName: ", 0), 0u) << skipped[1];
    EXPECT_EQ(skipped[2].rfind("list.json: /adUnits/4/position: ", 0), 0u) << skipped[2];
    EXPECT_EQ(skipped[3], "list.json: /note: unknown field");

    // Load takes no path, so the same JSON is put where it looks for the list.
    testing_support::TempAssets assets;
    assets.Write("resources/AdConfigList.json", json);
    // The capture has to be in place before Load runs, since Load returns only the list and tells
    // the problems through the log.
    engine::ScopedLogCapture log;
    EXPECT_EQ(game::ads::AdConfigList::Load().adUnits.size(), 2u);
    EXPECT_EQ(log.Count("assets/resources/AdConfigList.json: /adUnits/1/priority"), 1);
    // One line for each of the four skipped entries, the top-level field included.
    EXPECT_EQ(log.Count("(the unit is left out)"), 4);
}

// Reads the real list, with no temporary assets in place. The loop runs over the type count, so a
// new ad type fails here until the shipped list has a unit for it.
TEST(AdConfigList, ShippedListHasUnitsOfEveryType) {
    auto list = game::ads::AdConfigList::Load();
    for (int t = 0; t < game::ads::AdUnitConfig::kAdTypeCount; ++t) {
        bool found = false;
        for (auto& u : list.adUnits) found = found || (static_cast<int>(u.adType) == t);
        EXPECT_TRUE(found) << game::ads::AdUnitConfig::TypeName(static_cast<AdType>(t));
    }
}

TEST(GameConfig, DefaultsBeforeRemoteConfiguration) {
    using game::ads::GameConfig;
    // These values are static and carry over between tests. Two are moved off their defaults
    // first, so a RestoreDefaults that did nothing would fail here.
    GameConfig::AdDuration = 5;
    GameConfig::IsRemoveAds = true;
    GameConfig::RestoreDefaults();
    EXPECT_FALSE(GameConfig::InReview);
    // The waits in the showing tests are chosen around these defaults: 10 s and 31 s around this
    // 30, and 14.9 s and 15.1 s around the 15 for the native panel. Change them together.
    EXPECT_EQ(GameConfig::AdDuration, 30);
    EXPECT_EQ(GameConfig::MaxRetryLoadAd, 3);
    EXPECT_EQ(GameConfig::CountDownTime, 10);
    EXPECT_TRUE(GameConfig::UseBannerNative);
    EXPECT_EQ(GameConfig::AdDurationNativeCollapse, 15);
    EXPECT_FALSE(GameConfig::IsRetryLoadAds);
    EXPECT_FALSE(GameConfig::IsRemoveAds);
}

}  // namespace
