/*
 * Plays the end of a level in CROCODILE_SCENE and checks what the end panel then shows, traces and
 * stores. The tests write the seconds left into the Timer, raise the panel's isShow and step the
 * world one frame, so no real countdown has to run. From there they follow the panel's own clock
 * to its button and to the return to the level menu. Relaxed play, a missing Timer and a badly set
 * up button are covered as well, and the star thresholds are also tested directly, without a
 * scene.
 */
#include "game/ui/EndPanel.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/ParentSettings.h"
#include "game/ui/Timer.h"

namespace {

using game::ui::EndPanel;
using game::ui::Timer;

// Each test starts one frame into a freshly loaded scene. A failed ASSERT in SetUp keeps the test
// body from running, so the bodies use panel and timer without checking them for null.
class EndPanelTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneNow("CROCODILE_SCENE"));
        world.Step();
        panel = EndPanel::instance();
        timer = Timer::instance();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(timer, nullptr);
    }
    // Hidden parts have to be found too, since tests ask for the active state of parts that are
    // not showing. A missing name makes at(0) throw, which fails the test instead of handing back
    // null.
    engine::GameObject* Part(const std::string& name) { return world.FindAll(name).at(0); }
    std::string TimeText() { return Part("Time")->GetComponent<engine::Text>()->text(); }
    int StarsShown() {
        int n = 0;
        for (const char* s : {"Star1", "Star2", "Star3"}) n += Part(s)->activeSelf() ? 1 : 0;
        return n;
    }
    // The level ends with `remaining` seconds on its countdown.
    void Finish(int remaining) {
        // The seconds are written before the request so that the panel finds both in the same
        // frame.
        timer->remainingDuration = remaining;
        panel->isShow = true;
        world.Step();
    }

    // Both point into the loaded scene, so a test that loads the scene again has to fetch them
    // again.
    EndPanel* panel = nullptr;
    Timer* timer = nullptr;
};

TEST_F(EndPanelTest, IsHiddenUntilTheLevelIsOver) {
    EXPECT_FALSE(Part("Panel")->activeSelf());
    StepSeconds(2);
    EXPECT_FALSE(Part("Panel")->activeSelf());
    // Still true means that the panel's one show has not been used up; ShowsOnce sees it turn
    // false.
    EXPECT_TRUE(panel->flag);
}

struct StarCase {
    int remaining;
    bool star1, star2, star3;
};

class EndPanelStars : public EndPanelTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(EndPanelStars, ShowTheSecondsLeft) {
    const StarCase c = GetParam();
    ui_test::TraceRecorder trace("end_panel");
    Finish(c.remaining);
    EXPECT_TRUE(Part("Panel")->activeSelf());
    EXPECT_FALSE(Part("TimerPanel")->activeSelf());
    // The text carries the raw number, so -1 reads "Time Remain: -1" while the slider below stops
    // at 0.
    EXPECT_EQ(TimeText(), "Time Remain: " + std::to_string(c.remaining));
    EXPECT_EQ(Part("Star1")->activeSelf(), c.star1);
    EXPECT_EQ(Part("Star2")->activeSelf(), c.star2);
    EXPECT_EQ(Part("Star3")->activeSelf(), c.star3);
    ASSERT_EQ(trace.events.size(), 1u);
    EXPECT_EQ(trace.events[0].Find("remaining")->i, c.remaining);
    EXPECT_EQ(trace.events[0].Find("stars")->i, StarsShown());
    StepSeconds(1.0);  // the slider has reached the seconds (kept inside its range)
    EXPECT_FLOAT_EQ(Part("Slider")->GetComponent<engine::Slider>()->value(),
                    c.remaining < 0 ? 0.0f : static_cast<float>(c.remaining));
}

// The values sit on both sides of each threshold: 120 gives three stars and 119 two, 60 two and 59
// one, 1 one and 0 none.
INSTANTIATE_TEST_SUITE_P(
    SecondsLeft, EndPanelStars,
    ::testing::Values(StarCase{125, true, true, true}, StarCase{120, true, true, true},
                      StarCase{119, true, true, false}, StarCase{60, true, true, false},
                      StarCase{59, true, false, false}, StarCase{1, true, false, false},
                      StarCase{0, false, false, false}, StarCase{-1, false, false, false}),
    [](const ::testing::TestParamInfo<StarCase>& i) {
        int r = i.param.remaining;
        // A test name may not hold a minus sign, so -1 becomes "Minus1SecondsLeft".
        return (r < 0 ? "Minus" + std::to_string(-r) : std::to_string(r)) + "SecondsLeft";
    });

TEST_F(EndPanelTest, ShowsOnce) {
    ui_test::TraceRecorder trace("end_panel");
    Finish(125);
    EXPECT_FALSE(panel->isShow);
    EXPECT_FALSE(panel->flag);
    StepSeconds(2.0);
    Finish(30);  // a second request changes nothing
    EXPECT_EQ(TimeText(), "Time Remain: 125");
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(trace.events.size(), 1u);
    // This is 5.1 s after the first show but 3.1 s after the second request, so a restarted wait
    // would leave the button hidden.
    StepSeconds(3.1);  // 5 s after the first show, not after the second request
    EXPECT_TRUE(Part("Button")->activeSelf());
}

TEST_F(EndPanelTest, ShowsTheButtonAfterFiveSecondsAndLeavesAfterFifteen) {
    Finish(90);
    EXPECT_FALSE(Part("Button")->activeSelf());
    // The checks fall at 4.9 s and 5.1 s for the button, then at 14.8 s and 15.1 s for the scene
    // change.
    StepSeconds(4.9);
    EXPECT_FALSE(Part("Button")->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(Part("Button")->activeSelf());
    StepSeconds(9.7);
    EXPECT_EQ(world.activeScene().name, "CROCODILE_SCENE");
    StepSeconds(0.3);
    EXPECT_EQ(world.activeScene().name, "_1_CHOOSE_LEVEL");
}

TEST_F(EndPanelTest, GotoMenuLeavesAtOnceAndTakesThePanelAlong) {
    // The Ref turns false once its object is destroyed, so it can be tested after the scene
    // change, when the plain panel pointer can no longer be used.
    engine::Ref<engine::GameObject> object = panel->gameObject();
    Finish(90);
    panel->GotoMenu();
    world.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(world.activeScene().name, "_1_CHOOSE_LEVEL");
}

TEST_F(EndPanelTest, ThePanelsButtonLeavesAtOnceOnceItShows) {
    struct Case {
        double pressedAfter;
        bool leaves;
    };
    // Hidden for the first 5 s, the button cannot be pressed; once shown it leaves at once.
    const Case cases[] = {{2.0, false}, {6.0, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(world.LoadSceneNow("CROCODILE_SCENE"));
        world.Step();
        // The reload replaced the objects SetUp found, and Finish writes through these two
        // pointers.
        panel = EndPanel::instance();
        timer = Timer::instance();
        Finish(90);
        StepSeconds(c.pressedAfter);
        auto* button = Part("Button")->GetComponent<engine::Button>();
        EXPECT_EQ(button->Click(), c.leaves) << c.pressedAfter;
        world.Step(2);
        EXPECT_EQ(world.activeScene().name, c.leaves ? "_1_CHOOSE_LEVEL" : "CROCODILE_SCENE")
            << c.pressedAfter;
    }
}

TEST_F(EndPanelTest, AButtonObjectThatCannotBePressedIsReported) {
    // Capturing starts before the load because the message is expected while the scene is being
    // set up.
    engine::ScopedLogCapture log;
    ASSERT_TRUE(world.LoadSceneFromJson("Level", R"({ "objects": [
      { "name": "EndPanel", "components": [ { "type": "EndPanel", "button": "Plain" } ],
        "children": [ { "name": "Plain" } ] } ] })"));
    EXPECT_EQ(log.Count("EndPanel/Plain has no Button"), 1);
}

TEST(EndPanelStarsFor, CountsBySecondsLeft) {
    EXPECT_EQ(EndPanel::StarsFor(200), 3);
    EXPECT_EQ(EndPanel::StarsFor(120), 3);
    EXPECT_EQ(EndPanel::StarsFor(119), 2);
    EXPECT_EQ(EndPanel::StarsFor(60), 2);
    EXPECT_EQ(EndPanel::StarsFor(59), 1);
    EXPECT_EQ(EndPanel::StarsFor(1), 1);
    EXPECT_EQ(EndPanel::StarsFor(0), 0);
    EXPECT_EQ(EndPanel::StarsFor(-1), 0);
}

TEST_F(EndPanelTest, WithoutACountdownTheLevelShowsNoStar) {
    // After this the timer member points to a destroyed object, so the test raises isShow itself
    // instead of calling Finish, which would write to it.
    world.Destroy(timer->gameObject());
    world.Step();
    engine::ScopedLogCapture log;
    panel->isShow = true;
    world.Step();
    EXPECT_TRUE(log.Contains("An instance of Timer is needed in the scene, but there is none."));
    EXPECT_EQ(TimeText(), "Time Remain: 0");
    EXPECT_EQ(StarsShown(), 0);
}

// Relaxed play: every finished patient gets three stars and the well-done look, however
// slow the round, and the waiting room remembers them.
TEST_F(EndPanelTest, RelaxedPlayGivesThreeStarsAndWellDoneInPlaceOfTheTime) {
    ui_test::OwnPrefs prefs;
    game::services::ParentSettings::SetRelaxedPlay(true);
    ui_test::TraceRecorder trace("end_panel");
    timer->Begin();
    StepSeconds(190.0);
    panel->isShow = true;
    world.Step();
    EXPECT_TRUE(Part("Panel")->activeSelf());
    EXPECT_FALSE(Part("TimerPanel")->activeSelf());
    EXPECT_EQ(TimeText(), EndPanel::WELL_DONE);
    EXPECT_FALSE(Part("Slider")->activeSelf());
    EXPECT_EQ(StarsShown(), 3);
    ASSERT_EQ(trace.events.size(), 1u);
    EXPECT_EQ(trace.events[0].Find("stars")->i, 3);
    // This field marks a relaxed round; the event of an ordinary round has none, as the next test
    // checks.
    ASSERT_NE(trace.events[0].Find("relaxed"), nullptr);
    EXPECT_EQ(prefs.store.GetInt("stars_CROCODILE"), 3);
}

// The stars shown become the patient's record for the waiting room, the best one kept.
TEST_F(EndPanelTest, TheStarsShownAreKeptAsThePatientsBest) {
    ui_test::OwnPrefs prefs;
    ui_test::TraceRecorder trace("end_panel");
    // 75 lies between 60 and 119, hence two stars.
    Finish(75);
    EXPECT_EQ(StarsShown(), 2);
    EXPECT_EQ(trace.events[0].Find("relaxed"), nullptr) << "the specified trace is unchanged";
    EXPECT_EQ(prefs.store.GetInt("stars_CROCODILE"), 2);
    EXPECT_FALSE(prefs.store.HasKey("stars_GIPPO"));

    prefs.store.SetInt("stars_CROCODILE", 3);  // an earlier, better round
    EndPanel* again = EndPanel::instance();
    // The first show cleared the flag, and without setting it again the second Finish would change
    // nothing.
    again->flag = true;
    Finish(-1);  // ran out: no star, and the record stays
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_EQ(TimeText(), "Time Remain: -1");
    EXPECT_EQ(prefs.store.GetInt("stars_CROCODILE"), 3);
}

}  // namespace
