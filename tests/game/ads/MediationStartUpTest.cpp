// Consent first, then at most one start of the ads service per run.

#include <gtest/gtest.h>

#include "AdsFixture.h"

using game::ads::AdManager;
using game::ads::GoogleAdmobMediation;

namespace {

class MediationStartUp : public ads_testing::AdsTest {};

// Init asks for a start at once when no form is needed or earlier consent still holds; otherwise
// the start waits for the form's answer. Counting the calls after Init and again after the form
// tells the two paths apart, and a row that stays at 1 proves that the answer does not start a
// running service a second time.
TEST_F(MediationStartUp, ServiceStartsOnceAfterConsentAllowsAds) {
    struct Case {
        const char* name;
        const char* consent;
        int callsAtInit;     // service starts requested by Init itself
        int callsAfterForm;  // after the consent form has answered
        bool initialised;
    };
    const Case cases[] = {
        {"second launch, consent given earlier",
         R"({"required": true, "allowsAds": true, "givenEarlier": true, "formSeconds": 2})", 1, 1,
         true},
        {"first launch, form allows ads",
         R"({"required": true, "allowsAds": true, "formSeconds": 2})", 0, 1, true},
        {"form refuses ads", R"({"required": true, "allowsAds": false, "formSeconds": 2})", 0, 0,
         false},
        {"no form needed", R"({"required": false, "formSeconds": 2})", 1, 1, true},
        {"consent error, earlier consent still valid",
         R"({"required": true, "givenEarlier": true, "formSeconds": 2, "error": "form broke"})", 1,
         1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own world, or a service started by one row would still be running,
        // and counted, in the next.
        Restart();
        Configure("", ads_testing::SandboxJson("", c.consent));
        Scene("LOADING");
        int doneEvents = 0;
        game::ads::SDKManager::Instance()->Init();
        AdManager* m = AdManager::Instance();
        // Adding the handler after Init loses nothing: the sandbox takes 0.5 s to start and no
        // step has run yet, so the event cannot have been raised.
        m->OnAdServiceInitDoneEvent.Add(
            engine::Handler<>::Fn(this, nullptr, [&] { ++doneEvents; }));
        EXPECT_EQ(sandbox().initializeCalls(), c.callsAtInit);
        // 2.1 s is 126 steps, just past the form's 2 s. A start requested by the form takes
        // another 0.5 s, which the further second below covers.
        Seconds(2.1);  // the form answers
        EXPECT_EQ(sandbox().initializeCalls(), c.callsAfterForm);
        Seconds(1);
        EXPECT_EQ(m->IsServiceAdInitialized(), c.initialised);
        EXPECT_EQ(GoogleAdmobMediation::IsInitialized(), c.initialised);
        EXPECT_EQ(doneEvents, c.initialised ? 1 : 0);
        EXPECT_TRUE(sandbox().raiseAdEventsOnMainThread());
        EXPECT_TRUE(sandbox().iOSAppPauseOnBackground());
    }
    // The captured log belongs to the fixture and outlives Restart, so the line from the last row
    // can still be found after the loop.
    EXPECT_EQ(LevelOf("Failed to gather consent with error: form broke"),
              engine::LogLevel::Warning);
}

// Only Instance is called here, not Init, and the service is still asked to start within the first
// 0.3 s. With the start failing at 0.2 s, the form's answer comes later and finds no running
// service, which is what permits the second call.
TEST_F(MediationStartUp, AdaptersAreLoggedAndAFailedStartMayBeRetried) {
    Configure("", R"({"initializationFails": true, "initializationSeconds": 0.2})");
    Scene("LOADING");
    game::ads::SDKManager::Instance();
    Seconds(0.3);  // failed at 0.2 s; the consent form answers at 0.5 s
    EXPECT_FALSE(GoogleAdmobMediation::IsInitialized());
    EXPECT_EQ(sandbox().initializeCalls(), 1);
    // The consent callback (after the failure) may start it again.
    auto s = sandbox().settings();
    // The settings are a copy, so the changes count only once Configure hands them back.
    s.initializationFails = false;
    s.adapters = {{"Alpha", sdk::ads::AdapterState::Ready},
                  {"Beta", sdk::ads::AdapterState::NotReady}};
    sandbox().Configure(s);
    Seconds(1);
    // Exactly two: the failure alone triggers no repeat, and the later consent answer triggers
    // one.
    EXPECT_EQ(sandbox().initializeCalls(), 2);
    EXPECT_TRUE(GoogleAdmobMediation::IsInitialized());
    EXPECT_TRUE(log.Contains("Adapter Alpha is Ready"));
    EXPECT_TRUE(log.Contains("Adapter Beta is NotReady"));
}

// Instance creates the manager on first use, as the scene is empty, but must not create another
// after destruction: late callers get null and have to check for it.
TEST_F(MediationStartUp, SingletonIsNoneOnceDestroyed) {
    Configure("");
    Scene("_1_CHOOSE_LEVEL");
    AdManager* m = AdManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "(singleton) AdManager");
    EXPECT_EQ(AdManager::Instance(), m);
    world->LoadSceneFromJson("HIPPO_SCENE", R"({"objects": []})");
    world->Step();
    EXPECT_EQ(AdManager::Instance(), m);  // kept across scene loads
    world->Destroy(m->gameObject());
    // Destruction is given a step to be carried out before Instance is asked again.
    world->Step();
    EXPECT_EQ(AdManager::Instance(), nullptr);
}

// The log lines carry the ad type, not the unit's name: the unit called "Reward" is logged as
// "Rewarded". The loads come from start-up itself, and 1.5 s outlasts the default latency of 1 s.
TEST_F(MediationStartUp, StartUpObjectLogsLoadResults) {
    Configure(ads_testing::Unit("Reward", "Rewarded", "reward") + "," +
                  ads_testing::Unit("Inter", "Interstitial", "inter"),
              ads_testing::SandboxJson(R"("inter": {"fillRate": 0, "failureMessage": "Empty"})"));
    StartUp();
    Seconds(1.5);
    EXPECT_EQ(LevelOf("OnAdLoaded:Rewarded"), engine::LogLevel::Info);
    EXPECT_EQ(LevelOf("OnAdFailedToLoad:Interstitial, error:Empty"), engine::LogLevel::Warning)
        << "no fill is an everyday outcome, not an error";
}

// Whether an ad can still come in this run is known once the consent form has answered: a
// refusal, a consent error that shuts ads out, or a failed start ends it; a form lost to a
// missing connection does not.
TEST_F(MediationStartUp, NoAdsThisRunOnlyOnceConsentOrTheServiceHasRuledThemOut) {
    struct Case {
        const char* name;
        const char* consent;
        bool online;
        bool startFails;
        bool noAds;
    };
    // An error outweighs allowsAds: with the form broken, only givenEarlier keeps ads possible.
    // Offline rows stay false even without consent, because the form may still be answered later.
    const Case cases[] = {
        {"consent given", R"({"required": true, "allowsAds": true, "formSeconds": 1})", true, false,
         false},
        {"consent refused", R"({"required": true, "allowsAds": false, "formSeconds": 1})", true,
         false, true},
        {"consent error, ads not allowed",
         R"({"required": true, "allowsAds": true, "formSeconds": 1, "error": "form broke"})", true,
         false, true},
        {"consent error, earlier consent still valid",
         R"({"required": true, "givenEarlier": true, "formSeconds": 1, "error": "form broke"})",
         true, false, false},
        {"offline, no consent yet", R"({"required": true, "allowsAds": true, "formSeconds": 1})",
         false, false, false},
        {"offline, consent given earlier",
         R"({"required": true, "allowsAds": true, "givenEarlier": true, "formSeconds": 1})", false,
         false, false},
        {"service failed to start", R"({"required": false, "formSeconds": 1})", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The flag is a fixture member that Restart leaves alone, and the reachability callback
        // reads it at each query, so each row has to set it.
        online = c.online;
        std::string sandbox = ads_testing::SandboxJson("", c.consent);
        if (c.startFails)
            sandbox = R"({"initializationFails": true, "initializationSeconds": 0.2, "consent": )" +
                      std::string(c.consent) + "}";
        Configure("", sandbox);
        Scene("LOADING");
        game::ads::SDKManager::Instance()->Init();
        Seconds(0.5);
        // In the failing row the service has already failed at 0.2 s, yet the result must stay
        // false until the form answers at 1 s, since that answer may start the service again.
        EXPECT_FALSE(GoogleAdmobMediation::NoAdsThisRun()) << "before the form has answered";
        Seconds(2);
        EXPECT_EQ(GoogleAdmobMediation::NoAdsThisRun(), c.noAds);
    }
    online = true;
}

}  // namespace
