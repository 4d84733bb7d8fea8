/*
 * Loads a small JSON scene with a start-up check and two star panels, then looks at which ratings
 * are reported, which preference keys are written, what is shown and when the review service is
 * called. The fixture puts its own PrefsStore behind PlayerPrefs and collects reported ratings in
 * a vector through a static event. A test sets preferences and config first and loads the scene
 * second, because the check has made its decision by the time Load returns. Five-star clicks go on
 * through the gate to the sandbox review service, which needs further steps to answer.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GateTestSupport.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/GameConfig.h"
#include "game/ui/CheckToShowRate.h"
#include "game/ui/PanelRate.h"
#include "game/ui/PanelRateGame.h"
#include "sdk/review/InAppReview.h"
#include "sdk/review/SandboxReviewService.h"

namespace {

using ::testing::ElementsAre;

// PanelRateGame starts inactive, so finding it active proves that the check switched it on. Canvas
// has to stay the last root, because Panel() looks there. Both panels name their stars alike,
// which is why Click takes the panel as well.
constexpr const char* kScene = R"({ "objects": [
  { "name": "RateCheck", "components": [ { "type": "CheckToShowRate", "panelRate": "/Canvas/PanelRateGame" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "PanelRateGame", "active": false, "rect": { "size": [760, 250] },
      "components": [ { "type": "PanelRateGame",
                        "rate14Buttons": ["Star1", "Star2", "Star3", "Star4"], "rate5Button": "Star5" } ],
      "children": [
        { "name": "Star1", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Star2", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Star3", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Star4", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Star5", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] } ] },
    { "name": "PanelRate", "rect": { "size": [760, 250] },
      "components": [ { "type": "CanvasGroup" },
                      { "type": "PanelRate", "buttons": ["Star1", "Star2", "Star3", "Star4", "Star5"] } ],
      "children": [
        { "name": "Star1", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Star2", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Star3", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Star4", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
        { "name": "Star5", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] } ] })";

class RatingTest : public ::testing::Test {
  protected:
    // RatingReported and GameConfig are static and outlive a test, so the handler is registered
    // with this as its owner, and the defaults are restored here and again in the destructor.
    RatingTest() {
        engine::PlayerPrefs::Install(&prefs);
        game::ads::GameConfig::RestoreDefaults();
        game::ui::PanelRateGame::RatingReported.Add(engine::Handler<int>::Fn(
            this, nullptr, [this](int rate) { reported.push_back(rate); }));
        review().Configure({});
    }
    // The body runs before the members are destroyed: the event drops its handler while reported
    // still exists, and PlayerPrefs lets go of prefs before that store ends.
    ~RatingTest() override {
        game::ui::PanelRateGame::RatingReported.RemoveOwner(this);
        game::ads::GameConfig::RestoreDefaults();
        engine::PlayerPrefs::Install(nullptr);
    }
    // The step after loading gives the components their first frame. A failed assertion here
    // returns from Load only, not from the calling test.
    void Load() {
        ASSERT_TRUE(world.LoadSceneFromJson("ROOM", kScene));
        world.Step();
    }
    // Takes the last root of the active scene, so after a second Load it finds the new objects. It
    // also finds inactive panels; the name must exist under Canvas, as the result is used
    // unchecked.
    engine::GameObject* Panel(const std::string& name) {
        return world.Roots(world.activeScene().handle)
            .back()
            ->transform()
            ->Find(name)
            ->gameObject();
    }
    // Click's result is asserted, so a button that refuses the press fails here rather than in a
    // later expectation.
    void Click(const std::string& panel, const std::string& star) {
        engine::Transform* t = Panel(panel)->transform()->Find(star);
        ASSERT_TRUE(t->gameObject()->GetComponent<engine::Button>()->Click())
            << panel << "/" << star;
    }
    sdk::review::SandboxReviewService& review() {
        return world.Service<sdk::review::SandboxReviewService>();
    }

    engine::PrefsStore prefs;
    testing_support::TestWorld world{0.02};
    std::vector<int> reported;
};

// With rateUs at -1 the key is never written, which keeps a missing Rate_Us apart from a stored 0;
// both count as unrated.
struct ShowCase {
    const char* name;
    int rateUs;  // -1: absent
    int playGame;
    bool inReview;
    bool shown;
};

class CheckToShowRateTest : public RatingTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(CheckToShowRateTest, ThePanelShowsOnlyUnratedAfterTheSecondLoadAndOutOfReview) {
    const ShowCase& c = GetParam();
    if (c.rateUs >= 0) prefs.SetInt("Rate_Us", c.rateUs);
    prefs.SetInt("Play_Game", c.playGame);
    game::ads::GameConfig::InReview = c.inReview;
    Load();
    EXPECT_EQ(Panel("PanelRateGame")->activeSelf(), c.shown);
}

// One and two loads sit on either side of the threshold. Rated differs from ManyLoadsNotRated only
// in Rate_Us, so that value alone hides the panel. The names become test name suffixes and must be
// unique.
INSTANTIATE_TEST_SUITE_P(Cases, CheckToShowRateTest,
                         ::testing::Values(ShowCase{"FirstLoad", -1, 0, false, false},
                                           ShowCase{"OneLoad", -1, 1, false, false},
                                           ShowCase{"TwoLoads", -1, 2, false, true},
                                           ShowCase{"ManyLoadsNotRated", 0, 40, false, true},
                                           ShowCase{"Rated", 1, 40, false, false},
                                           ShowCase{"InReview", -1, 40, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same star gives different numbers: PanelRateGame reports 4 for any of its first four that is
// wired as Star2 is here, while PanelRate reports the star's own position, 2. Neither click asks
// for a review.
TEST_F(RatingTest, TwoStarsReportFourThroughTheRememberingPanelAndTwoThroughTheOther) {
    prefs.SetInt("Play_Game", 5);
    Load();
    Click("PanelRateGame", "Star2");
    EXPECT_FALSE(Panel("PanelRateGame")->activeSelf());
    EXPECT_EQ(prefs.GetInt("Rate_Us"), 1);
    EXPECT_FALSE(prefs.HasKey("rate"));
    Click("PanelRate", "Star2");
    EXPECT_THAT(reported, ElementsAre(4, 2));
    EXPECT_EQ(review().requestCount(), 0);

    // Rated: the check keeps the panel away from now on.
    prefs.SetInt("Play_Game", 9);
    // Nine loads are well past the threshold of two, so only the Rate_Us of 1 stored by the first
    // click can keep the panel hidden.
    Load();
    EXPECT_FALSE(Panel("PanelRateGame")->activeSelf());
}

TEST_F(RatingTest, FiveStarsStoreTheRatingAndOpenTheReviewDialogUntilItAnswers) {
    prefs.SetInt("Play_Game", 5);
    Load();
    engine::ScopedLogCapture log;
    Click("PanelRateGame", "Star5");
    EXPECT_THAT(reported, ElementsAre(5)) << "reported at once, without waiting for the store";
    EXPECT_FALSE(Panel("PanelRateGame")->activeSelf());
    EXPECT_EQ(prefs.GetInt("Rate_Us"), 1);
    EXPECT_EQ(prefs.GetInt("rate"), 1);
    // The store's dialog leaves the game: it waits for a grown-up's answer to the gate.
    world.Step(30);
    // Thirty steps of 0.02 s are 0.6 s, longer than a request takes, so a count of 0 means that
    // none was sent before the gate was answered.
    EXPECT_EQ(review().requestCount(), 0);
    EXPECT_EQ(gate_test::AskedFor(), "review");
    gate_test::AnswerRight();
    EXPECT_EQ(review().requestCount(), 1);

    world.Step(30);  // the request answers after 0.5 s
    ASSERT_TRUE(review().dialog().has_value());
    review().CloseDialog();
    // The flow's result is looked for only after this step, once the closed dialog has had a frame
    // to be noticed.
    world.Step();
    EXPECT_FALSE(review().dialog().has_value());
    EXPECT_EQ(log.Count("LaunchReviewFlow: True True NoError"), 1);
}

TEST_F(RatingTest, AFailedReviewRequestIsLoggedAndNothingElseHappens) {
    Load();
    sdk::review::SandboxReviewSettings failing;
    failing.requestError = sdk::review::ReviewErrorCode::StoreNotFound;
    // The error has to be configured before the click that leads to the request.
    review().Configure(failing);
    engine::ScopedLogCapture log;
    Click("PanelRate", "Star5");
    gate_test::AnswerRight();
    // Sixty steps make 1.2 s, past the 0.5 s answer, so a launch count of 0 is not merely a launch
    // still to come.
    world.Step(60);
    EXPECT_EQ(log.Count(">>>>>>>>rate:5"), 1);
    EXPECT_EQ(log.Count("Handle error when loading review prompt"), 1);
    EXPECT_EQ(review().launchCount(), 0);
    EXPECT_THAT(reported, ElementsAre(5));
    EXPECT_FALSE(prefs.HasKey("Rate_Us")) << "this panel stores nothing";
}

TEST_F(RatingTest, PanelRateGrowsAndFadesInOnShowAndOutOnHideStayingSwitchedOn) {
    Load();
    engine::GameObject* panel = Panel("PanelRate");
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    auto* rate = panel->GetComponent<game::ui::PanelRate>();
    rate->Show();
    // Show sets the starting values at once, before any step: alpha 0 and scale 0.9. The 20 steps
    // that follow give the animation 0.4 s to reach 1 and 1.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.9f);
    world.Step(20);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());

    rate->Hide();
    world.Step(20);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0.9f);
    EXPECT_FALSE(group->blocksRaycasts()) << "a hidden panel lets taps through";
    EXPECT_FALSE(
        panel->transform()->Find("Star1")->gameObject()->GetComponent<engine::Button>()->Click());
}

}  // namespace
