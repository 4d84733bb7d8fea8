// The sandbox cloud services: the analytics file, the remote-config cache and reads, the
// token's delivery and the attribution file's refusals.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "sdk/analytics/SandboxAnalyticsService.h"
#include "sdk/analytics/SandboxMessagingService.h"
#include "sdk/analytics/SandboxRemoteConfigService.h"
#include "sdk/attribution/SandboxAttributionService.h"

using namespace sdk::analytics;

namespace {

// Parses a file holding one JSON document per line. A broken line makes the parser throw, which
// fails the calling test, while a file that can't be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Gives each test a folder of its own for the files the services write, and deletes it with its
// contents afterwards.
class SandboxCloud : public ::testing::Test {
  protected:
    ~SandboxCloud() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir = testing_support::MakeTempDir("cloud");
    testing_support::TestWorld world;
};

TEST_F(SandboxCloud, EventsAreAppendedAcrossRunsAndDroppedWhileCollectionIsOff) {
    auto& a = world.Service<SandboxAnalyticsService>();
    a.UseDataDir(dir);
    a.LogEvent("one", {{"z", "1"}, {"a", "2"}});
    // Collection is switched off for a single event and on again, so only that event may be
    // missing from the file.
    a.SetAnalyticsCollectionEnabled(false);
    a.LogEvent("dropped", {});
    a.SetAnalyticsCollectionEnabled(true);
    {
        testing_support::TestWorld second;  // a later run appends to the same file
        auto& b = second.Service<SandboxAnalyticsService>();
        b.UseDataDir(dir);
        b.LogEvent("two", {});
    }
    // The second world has ended with its block, so the first is made the current one again for
    // the rest of the test.
    world.MakeCurrent();
    auto lines = Lines(dir / "analytics_events.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "one");
    // The raw text is needed for this check. The parsed objects keep their keys sorted, so "a"
    // would come before "z" whatever order the file had.
    std::ifstream in(dir / "analytics_events.jsonl");
    std::string first;
    std::getline(in, first);
    EXPECT_NE(first.find(R"("params":{"z":"1","a":"2"})"), std::string::npos);  // order given
    EXPECT_EQ(lines[1]["name"], "two");
}

TEST_F(SandboxCloud, RemoteReadsPreferActiveThenDefaultValues) {
    auto& rc = world.Service<SandboxRemoteConfigService>();
    SandboxRemoteConfigService::Settings s;
    s.values = {{"A", "5"}, {"Flag", "true"}};
    rc.Configure(s);
    rc.SetDefaultsAsync({{"A", int64_t{1}}, {"B", std::string("x")}, {"Flag", false}}, {});
    EXPECT_EQ(rc.GetValue("A").LongValue(), 1);
    // Found neither among the active values nor among the defaults, so the value reports the
    // static source.
    EXPECT_EQ(rc.GetValue("missing").source, ConfigValue::Source::Static);
    bool fetched = false;
    // A maximum age of 0 rules out the cache, so this is the first server request.
    rc.FetchAsync(0, [&](bool ok) { fetched = ok; });
    world.Step(70);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(rc.GetValue("A").LongValue(), 1);  // fetched, not yet active
    rc.ActivateAsync({});
    world.Step(10);
    EXPECT_EQ(rc.GetValue("A").LongValue(), 5);
    // Active values win over defaults: the default for "Flag" is false. "B" was never on the
    // server, so its default still answers.
    EXPECT_TRUE(rc.GetValue("Flag").BooleanValue());
    EXPECT_EQ(rc.GetValue("B").text, "x");
    // The last fetch is only some steps old, well inside 3600 seconds, so this call adds no
    // request. The next one allows no age at all and brings the total to 2.
    rc.FetchAsync(3600, {});  // young enough: the cache answers
    rc.FetchAsync(0, {});
    EXPECT_EQ(rc.serverRequests(), 2);
}

TEST_F(SandboxCloud, TheTokenWaitsForAListenerAndComesOnce) {
    auto& m = world.Service<SandboxMessagingService>();
    // Time enough for a delivery, yet with nobody listening the token must be held back and not
    // lost.
    world.Step(60);
    EXPECT_FALSE(m.tokenDelivered());
    int got = 0;
    m.TokenReceived().Add(
        engine::Handler<const std::string&>::Fn(this, nullptr, [&](const std::string&) { ++got; }));
    world.Step(60);
    EXPECT_EQ(got, 1);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_TRUE(m.token().rfind("sandbox-token-", 0) == 0);
}

TEST_F(SandboxCloud, AttributionRefusesOtherCurrenciesAndBadAmounts) {
    engine::ScopedLogCapture log;
    auto& at = world.Service<sdk::attribution::SandboxAttributionService>();
    at.UseDataDir(dir);
    sdk::attribution::AdRevenueData ok{"Net", sdk::attribution::MediationNetwork::AdsSdkMediation,
                                       "USD", 0.5};
    // Each refused entry is a copy of the accepted one with a single field changed, so that field
    // must be the cause of the refusal.
    auto eur = ok;
    eur.currencyIso4217Code = "EUR";
    auto negative = ok;
    negative.eventRevenue = -1;
    at.LogAdRevenue(ok, {{"ad_unit_name", "u"}});
    at.LogAdRevenue(eur, {});
    at.LogAdRevenue(negative, {});
    auto lines = Lines(dir / "attribution_revenue.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["currency"], "USD");
    EXPECT_EQ(lines[0]["mediationNetwork"], "ads_sdk_mediation");
    EXPECT_EQ(lines[0]["extra"]["ad_unit_name"], "u");
    // Both refusals have to leave a message in the log, since neither leaves a line in the file.
    EXPECT_EQ(log.Count("Attribution sandbox"), 2);
}

}  // namespace
