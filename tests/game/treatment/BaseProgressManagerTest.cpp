#include "game/treatment/BaseProgressManager.h"

#include <gtest/gtest.h>

#include "TreatmentTestSupport.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"

namespace {

using game::treatment::ProgressData;
using treatment_test::Animal;

class BaseProgressManagerTest : public treatment_test::TreatmentTest {
  protected:
    // Steps: none, the hippo's brush (306), none.
    void SetUp() override {
        LoadFixture();
        InstallLevel(Animal::GIPPO, {{"", 1}, {"Toothbrush_Gippo", 306}, {"", 1}});
    }
    float Fill() const {
        return Find("Game/ProgressBarHolder/ProgressBar/progressBar_value")
            ->transform()
            ->localScale()
            .y;
    }
    std::string Icon() const {
        return Find("Game/ProgressBarHolder/ProgressBar/progressIconBg/Icon")
            ->GetComponent<engine::SpriteRenderer>()
            ->image();
    }
    // Into the brush step, with the bar emptied and the tool handed to the level.
    void EnterBrushStep() {
        progress()->SetNextState();
        Frames(90);
        ASSERT_EQ(progress()->CurrentState(), 1);
        ASSERT_EQ(controller()->tools, std::vector<std::string>{"Toothbrush_Gippo"});
    }
    engine::GameObject* Brush() const { return Find("Game/WorkTable/Toothbrush_Gippo"); }
    engine::GameObject* Pincet() const { return Find("Game/WorkTable/Pincet"); }
};

TEST_F(BaseProgressManagerTest, TheBarIsFullExactlyAtTheGoalAndStaysFullAboveIt) {
    EnterBrushStep();
    ASSERT_EQ(progress()->MaxProgress(), 306);
    for (int i = 0; i < 305; ++i) progress()->UpdateProgress();
    Frames(30);
    EXPECT_LT(progress()->ValueForMotion(), 1.0f);
    EXPECT_FLOAT_EQ(Fill(), 305.0f / 306.0f);
    progress()->UpdateProgress();  // the 306th
    EXPECT_EQ(progress()->ValueForMotion(), 1.0f);
    Frames(5);
    EXPECT_EQ(Fill(), 1.0f);
    progress()->UpdateProgress();  // the 307th
    EXPECT_EQ(progress()->ValueForMotion(), 1.0f);
    Frames(5);
    EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(BaseProgressManagerTest, TheBarMovesAtItsSpeedAndEmptiesAtAStepChange) {
    EnterBrushStep();
    for (int i = 0; i < 153; ++i) progress()->UpdateProgress();  // half
    Frames(1);
    const float afterOneStep = Fill();
    EXPECT_NEAR(afterOneStep, 3.0f / 60.0f, 1e-4f);
    Frames(30);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    progress()->SetNextState();
    Frames(100);
    EXPECT_EQ(progress()->CurrentState(), 2);
    EXPECT_EQ(progress()->CurrentProgress(), 0);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(controller()->tools.back(), "");  // the last step has no tool
    EXPECT_EQ(Icon(), "");
}

TEST_F(BaseProgressManagerTest, TwoStepRequestsWithinOneSecondAdvanceOneStep) {
    progress()->SetNextState();
    Frames(30);
    progress()->SetNextState();  // replaces the first
    Frames(55);
    EXPECT_EQ(progress()->CurrentState(), 0);
    Frames(10);
    EXPECT_EQ(progress()->CurrentState(), 1);
    Frames(120);
    EXPECT_EQ(progress()->CurrentState(), 1);
    auto steps = trace.Of("step");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].Find("index")->i, 1);
    EXPECT_EQ(steps[0].Find("icon")->s, "Toothbrush_Gippo");
}

TEST_F(BaseProgressManagerTest, TheIconFollowsTheSteps) {
    EXPECT_EQ(Icon(), "");
    progress()->SetNextState();
    Frames(61);  // step 1 shows its icon at once
    EXPECT_EQ(progress()->CurrentState(), 1);
    EXPECT_EQ(Icon(), "ToolsIcons/Toothbrush_Gippo");
    auto tools = trace.Of("tool");
    Frames(30);
    ASSERT_FALSE(trace.Of("tool").empty());
    EXPECT_EQ(trace.Of("tool").back().Find("name")->s, "Toothbrush_Gippo");
}

TEST_F(BaseProgressManagerTest, AStepWithoutAToolNeverReminds) {
    Frames(60 * 20);
    EXPECT_EQ(trace.SoundCount(7), 0);
}

TEST_F(BaseProgressManagerTest, TheFirstReminderOfANewToolComesAtOnce) {
    trace.Clear();
    EnterBrushStep();
    EXPECT_EQ(trace.SoundCount(7), 1);
    Frames(60 * 7);
    EXPECT_EQ(trace.SoundCount(7), 1);
    Frames(60 + 2);
    EXPECT_EQ(trace.SoundCount(7), 2);
}

// The clock runs on through a step without a tool (seconds of it as the parameter); when the
// brush's step comes, the reminder plays once, not once per period that piled up, and never
// twice within a second.
class ReminderAfterAnEmptyStep : public BaseProgressManagerTest,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(ReminderAfterAnEmptyStep, PlaysOnceAtATime) {
    Frames(60 * GetParam());
    trace.Clear();
    progress()->SetNextState();
    std::vector<int> at;  // frames of each reminder
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const int before = trace.SoundCount(7);
        Frames(1);
        if (trace.SoundCount(7) > before) at.push_back(frame);
    }
    ASSERT_FALSE(at.empty());
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 60) << "two reminders within a second";
    ASSERT_LE(at.size(), 2u);
    // The next one comes a whole period after the first.
    if (at.size() == 2) {
        EXPECT_GE(at[1] - at[0], 60 * 8 - 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Seconds, ReminderAfterAnEmptyStep, ::testing::Values(3, 9, 20, 41));

TEST_F(BaseProgressManagerTest, HoldingTheRightToolSuspendsTheReminder) {
    EnterBrushStep();
    trace.Clear();
    page()->SetPupilsTarget(Brush());
    Frames(60 * 20);
    EXPECT_EQ(trace.SoundCount(7), 0);
    page()->SetPupilsTarget(nullptr);  // the clock runs on from 0
    Frames(60 * 8 - 3);
    EXPECT_EQ(trace.SoundCount(7), 0);
    Frames(5);
    EXPECT_EQ(trace.SoundCount(7), 1);
}

TEST_F(BaseProgressManagerTest, ABrushTakenUpBeforeItsStepBeganIsNotRemindedOf) {
    page()->SetPupilsTarget(Brush());  // still the step without a tool
    trace.Clear();
    EnterBrushStep();
    Frames(60 * 20);
    EXPECT_EQ(trace.SoundCount(7), 0) << "the child already holds the step's tool";
    page()->SetPupilsTarget(nullptr);
    Frames(2);
    EXPECT_EQ(trace.SoundCount(7), 1) << "let go, the reminder that was due comes";
}

TEST_F(BaseProgressManagerTest, PickingUpAWrongToolRestartsTheClock) {
    EnterBrushStep();
    Frames(60 * 5);
    trace.Clear();
    page()->SetPupilsTarget(Pincet());  // 5 s into the clock: back to 0, and it runs
    Frames(60 * 8 - 3);
    EXPECT_EQ(trace.SoundCount(7), 0);
    Frames(5);
    EXPECT_EQ(trace.SoundCount(7), 1);
    // The icon pulses with the sound.
    Frames(1);
    EXPECT_EQ(Find("Game/ProgressBarHolder/ProgressBar/progressIconBg")
                  ->GetComponent<engine::Animator>()
                  ->currentState(),
              "Pulse");
}

}  // namespace
