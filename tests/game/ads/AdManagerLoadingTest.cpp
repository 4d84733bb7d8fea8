// The ad manager's start-up, sequential loading, failure penalties, retries and the network
// monitor, on the sandbox ads service.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AdsFixture.h"

using game::ads::AdManager;
using game::ads::AdType;
using game::ads::AdUnit;

namespace {

class AdManagerLoading : public ads_testing::AdsTest {};

// OnFinishLoadInterOpen marks the end of the opening interstitial's load even when there was
// nothing to load, so code waiting for it is not held up by an empty list. The loop loads every
// type, yet the count ends at 1 because the other types do not raise the event.
TEST_F(AdManagerLoading, EmptyListLoadsNothingAndShowsLogNoLoadedAd) {
    Configure("");
    AdManager& m = StartUp();
    EXPECT_TRUE(log.Contains("AdConfig loaded: 0 units"));
    int finished = 0;
    m.OnFinishLoadInterOpen.Add(engine::Handler<>::Fn(this, nullptr, [&] { ++finished; }));
    for (int t = 0; t < game::ads::AdUnitConfig::kAdTypeCount; ++t) {
        auto type = static_cast<AdType>(t);
        m.LoadAdSequentially(type);
        m.ShowAd(type);
        EXPECT_TRUE(log.Contains(std::string("[AdManager] No loaded ad for type ") +
                                 game::ads::AdUnitConfig::TypeName(type)));
    }
    Seconds(12);
    EXPECT_TRUE(sandbox().requests().empty());
    EXPECT_EQ(finished, 1);  // the opening type's load still completes
}

// A repeated name overwrites the slot of the first entry: A, B, A gives two units, with A still
// ahead of B but carrying id-a2.
TEST_F(AdManagerLoading, SameNameReplacesTheEarlierUnitInItsPlace) {
    Configure(ads_testing::Unit("A", "Interstitial", "id-a1") + "," +
              ads_testing::Unit("B", "Rewarded", "id-b") + "," +
              ads_testing::Unit("A", "Interstitial", "id-a2"));
    AdManager& m = StartUp();
    auto units = m.Units();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->GetAdName(), "A");
    EXPECT_EQ(units[0]->config.adUnitId, "id-a2");
    EXPECT_EQ(units[1]->GetAdName(), "B");
}

// A fill rate of 0 makes each request fail, which moves the load on to the next unit, so the
// request log spells out the order. The lower priority number goes first; First and Second tie at
// 1 and keep their list order.
TEST_F(AdManagerLoading, UnitsAreTriedByPriorityThenListOrder) {
    Configure(ads_testing::Unit("First", "Rewarded", "r-first", 1) + "," +
                  ads_testing::Unit("Second", "Rewarded", "r-second", 1) + "," +
                  ads_testing::Unit("Best", "Rewarded", "r-best", 0),
              ads_testing::SandboxJson(R"("r-first": {"fillRate": 0}, "r-second": {"fillRate": 0},
                                          "r-best": {"fillRate": 0})"));
    StartUp();  // the initial loads try the rewarded type
    // Units answer after 1 s, so the third try has begun after about 2 s. Retries may follow,
    // hence only the first three requests are compared.
    Seconds(3.5);
    std::vector<std::string> order;
    for (auto& r : sandbox().requests()) order.push_back(r.adUnitId);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"r-best", "r-first", "r-second"}));
}

// Low stands first in the list to show that the priority number, not the position, decides.
TEST_F(AdManagerLoading, SuccessOfTheFirstUnitEndsTheTypesLoad) {
    Configure(ads_testing::Unit("Low", "Rewarded", "r-low", 5) + "," +
              ads_testing::Unit("High", "Rewarded", "r-high", 0));
    AdManager& m = StartUp();
    Seconds(2);
    EXPECT_TRUE(m.IsAdReady(AdType::Rewarded));
    EXPECT_EQ(RequestsFor("r-high"), 1);
    EXPECT_EQ(RequestsFor("r-low"), 0);
    EXPECT_TRUE(log.Contains("OnAdLoaded:Rewarded"));
}

// Units come into being in the first frame, so this load has nothing to try. It must raise the
// finish event inside the call itself, as the count is checked before any Step.
TEST_F(AdManagerLoading, LoadBeforeTheFirstFrameFindsNoUnitsAndStillFinishesTheOpening) {
    Configure(ads_testing::Unit("Open", "InterstitialOpen", "open"));
    Scene("LOADING");
    AdManager* m = AdManager::Instance();
    int finished = 0;
    m->OnFinishLoadInterOpen.Add(engine::Handler<>::Fn(this, nullptr, [&] { ++finished; }));
    m->LoadAdSequentially(AdType::InterstitialOpen);
    EXPECT_TRUE(m->Units().empty());
    EXPECT_EQ(finished, 1);
    world->Step();
    EXPECT_EQ(m->Units().size(), 1u);
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(AdManagerLoading, FirstSceneLoadsTheOpeningInterstitialOtherScenesTheInterstitial) {
    struct Case {
        const char* scene;
        int openRequests, interRequests;
    };
    for (Case c : {Case{"LOADING", 1, 0}, Case{"_1_CHOOSE_LEVEL", 0, 1}}) {
        SCOPED_TRACE(c.scene);
        // Each case needs a new run, or its scene would not be the first one and earlier requests
        // would be counted again.
        Restart();
        Configure(ads_testing::Unit("Open", "InterstitialOpen", "open") + "," +
                  ads_testing::Unit("Inter", "Interstitial", "inter"));
        StartUp(c.scene);
        EXPECT_EQ(RequestsFor("open"), c.openRequests);
        EXPECT_EQ(RequestsFor("inter"), c.interRequests);
    }
}

// Silent would answer only after 60 s, so it is the time-out that moves the load on to Next: no
// request for it after 9.8 s, one after 9.8 + 0.4 = 10.2 s.
TEST_F(AdManagerLoading, AUnitThatNeverAnswersCostsTheFullTimeOut) {
    Configure(ads_testing::Unit("Silent", "Rewarded", "r-silent", 0) + "," +
                  ads_testing::Unit("Next", "Rewarded", "r-next", 1),
              ads_testing::SandboxJson(R"("r-silent": {"latencySeconds": 60, "fillRate": 0})"));
    StartUp();
    double started = Now();
    Seconds(9.8);
    EXPECT_EQ(RequestsFor("r-next"), 0);
    Seconds(0.4);
    EXPECT_EQ(RequestsFor("r-next"), 1);
    EXPECT_NEAR(sandbox().requests().back().time - started, 10.0, 0.1);
}

// Each failure adds 1 to the unit's penalty and retry count, and the wait before the next retry
// doubles, with up to 1 s on top: 8 to 9 s after the second failure, 16 to 17 s after the third.
// At the third the unit counts as penalised, and retries pass over it.
TEST_F(AdManagerLoading, FailuresPenaliseTheTypeAndBackOffUntilNoUnitIsEligible) {
    Configure(ads_testing::Unit("Inter", "Interstitial", "inter"),
              ads_testing::SandboxJson(R"("inter": {"fillRate": 0})"));
    AdManager& m = StartUp();  // LoadAdManual: first attempt now
    std::vector<double> failures;
    m.OnAdFailedToLoad.Add(engine::Handler<AdType, const sdk::ads::LoadAdError&>::Fn(
        this, nullptr, [&](AdType, const sdk::ads::LoadAdError&) { failures.push_back(Now()); }));
    AdUnit* unit = m.FindUnit("Inter");
    while (failures.size() < 2 && Now() < 30) world->Step();
    // Ends the test if the loop ran into its 30 s bound, since failures[1] is read below.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(unit->GetPenaltyScore(), 2);
    EXPECT_EQ(m.retryController().GetRetryCount(AdType::Interstitial, "Inter"), 2);
    size_t before = sandbox().requests().size();
    while (sandbox().requests().size() == before && Now() < 60) world->Step();
    double gap = sandbox().requests().back().time - failures[1];
    EXPECT_GE(gap, 8.0);
    // Two frames of slack, because an expired timer is acted on only when a frame runs.
    EXPECT_LE(gap, 9.0 + 2 * world->dt());
    while (failures.size() < 3 && Now() < 60) world->Step();
    EXPECT_TRUE(unit->IsPenalized());
    size_t requests = sandbox().requests().size();
    log.Clear();
    Seconds(20);  // the retry after 16 to 17 s fires and finds no eligible unit
    // The trailing 1 is the first digit of the delay, which lies between 16 and 17.
    EXPECT_TRUE(log.Contains("[AdManager] Retry loading Interstitial after 1"));
    EXPECT_EQ(sandbox().requests().size(), requests);
}

// With a fill rate of 0 no real load succeeds, so the reset can come only from TriggerAdLoaded.
// The 1.5 s cover one failed answer after 1 s, hence the score of 1.
TEST_F(AdManagerLoading, ASuccessfulLoadClearsPenaltiesAndRetryCounts) {
    Configure(ads_testing::Unit("Inter", "Interstitial", "inter"),
              ads_testing::SandboxJson(R"("inter": {"fillRate": 0})"));
    AdManager& m = StartUp();
    Seconds(1.5);
    AdUnit* unit = m.FindUnit("Inter");
    ASSERT_EQ(unit->GetPenaltyScore(), 1);
    m.TriggerAdLoaded(AdType::Interstitial);
    EXPECT_EQ(unit->GetPenaltyScore(), 0);
    EXPECT_EQ(m.retryController().GetRetryCount(AdType::Interstitial, "Inter"), 0);
}

TEST_F(AdManagerLoading, OfflineLoadsFailWithANetworkError) {
    Configure(ads_testing::Unit("Reward", "Rewarded", "reward"));
    online = false;
    StartUp();
    Seconds(1.5);
    EXPECT_TRUE(log.Contains("OnAdFailedToLoad:Rewarded, error:Network error."));
}

// A connection back and stable for 2 s resets every penalty and reloads what is missing:
// the interstitial and rewarded types, each of their units once (the retries left over from
// the outage give way), never the opening interstitial, whose moment has passed.
TEST_F(AdManagerLoading, StableReconnectionResetsPenaltiesAndReloadsEachMissingUnitOnce) {
    struct Case {
        const char* name;
        double secondsBackBeforeDrop;  // < 0: stays online
        bool restored;
    };
    for (Case c : {Case{"stable", -1, true}, Case{"drops during validation", 1.0, false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        online = true;
        Configure(ads_testing::Unit("Inter", "Interstitial", "inter") + "," +
                      ads_testing::Unit("Inter2", "Interstitial", "inter2", 1) + "," +
                      ads_testing::Unit("Open", "InterstitialOpen", "open") + "," +
                      ads_testing::Unit("Reward", "Rewarded", "reward") + "," +
                      ads_testing::Unit("Banner", "Banner", "banner"),
                  ads_testing::SandboxJson(R"("inter": {"fillRate": 0}, "inter2": {"fillRate": 0},
                                              "open": {"fillRate": 0}, "reward": {"fillRate": 0})"));
        // Starting in the loading scene requests the opening interstitial, giving it a failed load
        // that the reconnection must not repeat.
        AdManager& m = StartUp("LOADING");
        m.LoadAdManual();  // as the first scene change after the loading screen does
        Scene("_1_CHOOSE_LEVEL");
        Seconds(2);
        online = false;
        Seconds(12);  // the monitor has seen the outage
        // The scores must be above 0 here, or the zero checked after the reconnection would prove
        // nothing.
        for (AdUnit* u : {m.FindUnit("Inter"), m.FindUnit("Reward")})
            EXPECT_GT(u->GetPenaltyScore(), 0) << u->GetAdName();
        log.Clear();
        online = true;
        // Wait for the monitor's next poll to notice.
        while (!log.Contains("Internet connection appears to be back") && Now() < 60) world->Step();
        if (c.secondsBackBeforeDrop >= 0) {
            Seconds(c.secondsBackBeforeDrop);
            online = false;
        }
        // Just past the 2 s the connection must hold. In the drop case it held for 1 s, so no
        // confirmation may appear even 1 + 2.1 = 3.1 s after the return was noticed.
        Seconds(2.1);
        EXPECT_EQ(log.Contains("[AdManager] Internet confirmed stable. Reloading ads..."),
                  c.restored);
        if (!c.restored) continue;
        EXPECT_TRUE(log.Contains(
            "[AdManager] Network restored. Resetting penalties and retrying ad loads."));
        // The reset covers all five units, including Open and Banner, which get no reload below.
        for (const char* name : {"Inter", "Inter2", "Open", "Reward", "Banner"}) {
            EXPECT_TRUE(log.Contains(
                std::string("[AdManager] Resetting penalty and retry for Ad: ") + name));
        }
        // The closing " after " keeps the search for Inter from also counting Inter2.
        for (const char* name : {"Inter", "Inter2", "Reward"})
            EXPECT_EQ(
                log.Count(std::string("[AdManager] Scheduling retry for Ad: ") + name + " after "),
                1)
                << name;
        EXPECT_FALSE(log.Contains("Scheduling retry for Ad: Open"));
        EXPECT_FALSE(log.Contains("Scheduling retry for Ad: Banner"));
        EXPECT_EQ(m.FindUnit("Inter")->GetPenaltyScore(), 0);
        EXPECT_EQ(m.retryController().GetRetryCount(AdType::Rewarded, "Reward"), 0);
        std::map<std::string, int> before;
        for (const char* id : {"inter", "inter2", "open", "reward"}) before[id] = RequestsFor(id);
        // Even if inter2 has to wait for inter's answer, it is asked by about 3 + 1 = 4 s, inside
        // these 5 s.
        Seconds(5);  // the reload fires within 2 to 3 s; each unit answers in 1 s
        EXPECT_EQ(RequestsFor("inter"), before["inter"] + 1);
        EXPECT_EQ(RequestsFor("inter2"), before["inter2"] + 1);
        EXPECT_EQ(RequestsFor("reward"), before["reward"] + 1);
        EXPECT_EQ(RequestsFor("open"), before["open"]) << "the opening interstitial came again";
    }
}

// The 3 s latency keeps the load unfinished across the scene changes, so a repeated manual load
// would show up as a second request.
TEST_F(AdManagerLoading, ManualLoadHappensOnlyOncePerRun) {
    Configure(ads_testing::Unit("Inter", "Interstitial", "inter"),
              ads_testing::SandboxJson(R"("inter": {"latencySeconds": 3})"));
    Scene("_1_CHOOSE_LEVEL");
    AdManager* m = AdManager::Instance();
    m->LoadAdManual();  // before the service is up: no effect, the flag stays clear
    EXPECT_FALSE(m->IsCallLoadManual);
    game::ads::SDKManager::Instance();
    Seconds(0.6);  // service up: the manual load starts
    EXPECT_TRUE(m->IsCallLoadManual);
    EXPECT_EQ(RequestsFor("inter"), 1);
    Scene("HIPPO_SCENE");  // every scene change asks again, while the load is in flight
    m->LoadAdManual();
    Scene("_1_CHOOSE_LEVEL");
    Seconds(4);
    EXPECT_EQ(RequestsFor("inter"), 1);
    EXPECT_TRUE(m->IsAdReady(AdType::Interstitial));
}

TEST_F(AdManagerLoading, ReviewModeLoadsNothingAtStartUpAndShowsNothing) {
    Configure(ads_testing::Unit("Inter", "Interstitial", "inter") + "," +
              ads_testing::Unit("Reward", "Rewarded", "reward"));
    game::ads::GameConfig::InReview = true;
    AdManager& m = StartUp();
    m.LoadAdManual();
    Seconds(2);
    EXPECT_TRUE(sandbox().requests().empty());
    m.LoadAdSequentially(AdType::Rewarded);
    // Waiting past the 1 s answer rules out an unfinished load as the reason why nothing is shown.
    Seconds(1.5);
    m.ShowAd(AdType::Rewarded);
    EXPECT_FALSE(log.Contains("[AdManager] Showing ad"));
}

}  // namespace

namespace {

// Review mode comes with the remote settings, so the first loads wait for them once the ads
// service is up (0.5 s here): no longer than the settings take, never more than the wait's
// bound, not at all once their fetch has failed.
TEST_F(AdManagerLoading, TheFirstLoadsWaitForTheRemoteSettings) {
    struct Case {
        const char* what;
        const char* remote;
        double from, to;  // game seconds at which the service counts as up
    };
    // The service counts as up at 0.5 s or when the settings are known, whichever is later: 0.1 +
    // 0.1 = 0.2 leaves 0.5, while 2.0 + 0.1 gives 2.1. A 60 s fetch is cut off by the wait's
    // bound, and a failed one ends the wait at 1.0 s. The ranges leave room for a few frames.
    const Case cases[] = {
        {"known before the service is up", R"({"fetchSeconds": 0.1, "activateSeconds": 0.1})", 0.45,
         0.55},
        {"known later", R"({"fetchSeconds": 2.0, "activateSeconds": 0.1})", 2.15, 2.3},
        {"never known", R"({"fetchSeconds": 60.0})", 0.5 + AdManager::kRemoteSettingsWait - 0.05,
         0.5 + AdManager::kRemoteSettingsWait + 0.1},
        {"fetch failed", R"({"fetchSeconds": 1.0, "fetchFails": true})", 1.05, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Configure(ads_testing::Unit("Reward", "Rewarded", "reward"));
        assets.Write("config/remote_config.json", c.remote);
        // The ranges are compared with the game clock itself, so each case relies on Restart to
        // begin near zero.
        Restart();
        Scene("_1_CHOOSE_LEVEL");
        game::ads::SDKManager::Instance()->Init();
        AdManager* m = AdManager::Instance();
        double upAt = -1;
        // Runs at most 480 frames. If the service never comes up, upAt stays -1 and the lower
        // bound below fails.
        for (int i = 0; i < 60 * 8 && upAt < 0; ++i) {
            EXPECT_EQ(RequestsFor("reward"), 0) << "asked before the settings were known";
            world->Step();
            if (m->IsServiceAdInitialized()) upAt = Now();
        }
        EXPECT_GE(upAt, c.from);
        EXPECT_LE(upAt, c.to);
        // No step runs after the service is seen to be up, so the request must leave in that same
        // frame.
        EXPECT_EQ(RequestsFor("reward"), 1);
    }
}

}  // namespace
