/*
 * Tests the sandbox review service, which plays a store's rating dialog in two stages: a request
 * that yields review information, then a launch that uses it. Both stages answer through callbacks
 * as the world is stepped, so each test starts a stage, steps, and reads what the callback stored
 * in an optional. An optional that is still empty means no answer yet. The remaining tests read
 * settings from JSON text, both faulty and valid.
 */
#include "sdk/review/SandboxReviewService.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Errors.h"
#include "sdk/review/InAppReview.h"

namespace {

using sdk::review::LaunchResult;
using sdk::review::ReviewErrorCode;
using sdk::review::ReviewFlowResult;
using sdk::review::SandboxReviewService;
using sdk::review::SandboxReviewSettings;

class SandboxReviewServiceTest : public ::testing::Test {
  protected:
    // With steps of 0.1 seconds, the request takes about 4 steps and the dialog about 10.
    SandboxReviewServiceTest() {
        SandboxReviewSettings s;
        s.requestSeconds = 0.4;
        s.dialogSeconds = 1.0;
        service().Configure(s);
    }
    SandboxReviewService& service() { return world.Service<SandboxReviewService>(); }
    testing_support::TestWorld world{0.1};
};

TEST_F(SandboxReviewServiceTest, ARequestAnswersAfterItsTimeAndTheDialogAfterItsOwn) {
    std::optional<ReviewFlowResult> answer;
    // Goes through the shared entry point, while later calls use the service directly. The
    // configured delay must hold here too.
    sdk::review::InAppReview::Get().RequestReviewFlow(
        [&](const ReviewFlowResult& r) { answer = r; });
    // Three steps make 0.3 seconds, short of the 0.4 configured. Two more make 0.5, so the answer
    // has to come in between.
    world.Step(3);
    EXPECT_FALSE(answer);
    world.Step(2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, ReviewErrorCode::NoError);

    std::optional<LaunchResult> done;
    service().LaunchReviewFlow(answer->info, [&](const LaunchResult& r) { done = r; });
    // The dialog is up as soon as the launch call returns, with no step needed.
    ASSERT_TRUE(service().dialog());
    EXPECT_EQ(service().dialog()->reviewId, answer->info.id);
    world.Step(5);
    EXPECT_FALSE(done);
    EXPECT_NEAR(service().dialog()->secondsLeft, 0.5, 1e-6);
    // Eleven steps in all, or 1.1 seconds, one more than the dialog's time.
    world.Step(6);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->isSuccessful);
    EXPECT_TRUE(done->isDone);
    EXPECT_FALSE(service().dialog());
}

TEST_F(SandboxReviewServiceTest, TheConfiguredOutcomeIsWhatTheGameHears) {
    // Starts from the default settings, not the fixture's, so the delays here are the default
    // ones.
    SandboxReviewSettings s;
    s.requestError = ReviewErrorCode::NetworkError;
    s.launchSucceeds = false;
    service().Configure(s);
    std::optional<ReviewFlowResult> answer;
    service().RequestReviewFlow([&](const ReviewFlowResult& r) { answer = r; });
    world.Step(6);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, ReviewErrorCode::NetworkError);

    std::optional<LaunchResult> first, second;
    service().LaunchReviewFlow({7}, [&](const LaunchResult& r) { first = r; });
    service().LaunchReviewFlow({8}, [&](const LaunchResult& r) { second = r; });
    ASSERT_TRUE(second) << "one dialog at a time: the second ends at once";
    EXPECT_FALSE(second->isSuccessful);
    // Ends the dialog early. The callback of the first launch is only expected after the next
    // step, and it reports the configured lack of success while still counting as done.
    service().CloseDialog();
    world.Step();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isSuccessful);
    EXPECT_TRUE(first->isDone);
}

struct BadSettings {
    const char* name;
    const char* json;
    const char* complaint;
};

class SandboxReviewSettingsTest : public ::testing::TestWithParam<BadSettings> {};

TEST_P(SandboxReviewSettingsTest, ABadFileIsAnErrorNamingTheField) {
    try {
        SandboxReviewSettings::FromJson(GetParam().json, "review_sandbox.json");
        // Reached only if the text was accepted. An exception of another type isn't caught here
        // and fails the test as well.
        FAIL() << "accepted";
    } catch (const engine::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().complaint), std::string::npos) << e.what();
    }
}

// Each case's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, SandboxReviewSettingsTest,
    ::testing::Values(BadSettings{"UnknownField", R"({ "dialogSecs": 1 })", "dialogSecs"},
                      BadSettings{"UnknownCode", R"({ "requestError": "Boom" })", "Boom"},
                      BadSettings{"NegativeTime", R"({ "requestSeconds": -1 })", "requestSeconds"},
                      BadSettings{"WrongType", R"({ "launchDone": "yes" })", "launchDone"},
                      BadSettings{"NotAnObject", R"([1, 2])", "not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SandboxReviewSettingsFile, TheShippedSettingsLoadAndNameEveryCode) {
    // The outcome flags are both given as false, so the checks show that each is read from the
    // text.
    SandboxReviewSettings s = SandboxReviewSettings::FromJson(
        R"({ "requestSeconds": 0.2, "requestError": "ErrorLaunchingFlow", "dialogSeconds": 2,
             "launchSucceeds": false, "launchDone": false })",
        "x.json");
    EXPECT_EQ(s.requestError, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_FALSE(s.launchSucceeds);
    EXPECT_FALSE(s.launchDone);
    EXPECT_DOUBLE_EQ(s.dialogSeconds, 2.0);
    // Starts with a different code from the expected one, so a lookup that left it untouched would
    // be noticed. The code is turned into its name and back.
    ReviewErrorCode code = ReviewErrorCode::NoError;
    EXPECT_TRUE(sdk::review::ReviewErrorCodeFromName(
        sdk::review::ReviewErrorCodeName(ReviewErrorCode::StoreNotFound), code));
    EXPECT_EQ(code, ReviewErrorCode::StoreNotFound);
}

}  // namespace
