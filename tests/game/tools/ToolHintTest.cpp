// The hint at the tool itself: the step's tool wiggles on its table when the 8 s reminder
// plays (not the one at the step's start), taking up a tool stops it, a press on another
// tool says "not yet" at most once a second, and none of it moves the reminder's clock.

#include "game/tools/ToolHint.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/tools/DragHandler.h"
#include "game/treatment/BaseProgressManager.h"
#include "game/treatment/IGameplayManager.h"
#include "game/treatment/TreatmentTestSupport.h"

namespace {

using treatment_test::Animal;

class ToolHintTest : public treatment_test::TreatmentTest {
  protected:
    void SetUp() override {
        LoadFixture();
        InstallLevel(Animal::GIPPO, {{"", 1}, {"Toothbrush_Gippo", 306}, {"", 1}},
                     std::make_unique<treatment_test::TestGameplayManager>(
                         std::vector<game::treatment::Enumerators::GamePhases>{
                             game::treatment::Enumerators::GamePhases::TOOTH_BRUSH,
                             game::treatment::Enumerators::GamePhases::MAKE_TEETH_WHITE},
                         306));
        Brush()->AddComponent<game::tools::DragHandler>();
        Pincet()->AddComponent<game::tools::DragHandler>();
        Frames(1);
    }
    engine::GameObject* Brush() const { return Find("Game/WorkTable/Toothbrush_Gippo"); }
    engine::GameObject* Pincet() const { return Find("Game/WorkTable/Pincet"); }
    game::tools::ToolHint& hint() { return progress()->hint(); }
    // The brush's tilt in degrees, -180 to 180.
    float Tilt() const {
        float z = Brush()->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    void EnterBrushStep() {
        progress()->SetNextState();
        Frames(90);
        ASSERT_TRUE(progress()->ToolInPlay());
    }
    // Frames until the next wiggle starts; the frames stepped, or -1 after maxFrames.
    int UntilWiggle(int maxFrames) {
        const size_t before = Hints("wiggle");
        for (int i = 1; i <= maxFrames; ++i) {
            Frames(1);
            if (Hints("wiggle") > before) return i;
        }
        return -1;
    }
    size_t Hints(const char* op) const {
        size_t n = 0;
        for (const auto& e : trace.Of("hint")) n += e.Find("op")->s == op ? 1 : 0;
        return n;
    }
};

TEST_F(ToolHintTest, TheEightSecondReminderMakesTheStepsToolWiggleInItsPlace) {
    EXPECT_FALSE(progress()->ToolInPlay()) << "the opening: no tool in play";
    trace.Clear();
    progress()->SetNextState();
    for (int i = 0; i < 120 && trace.SoundCount(7) == 0; ++i) Frames(1);
    ASSERT_EQ(trace.SoundCount(7), 1) << "the reminder at the step's start";
    EXPECT_TRUE(progress()->ToolInPlay());
    EXPECT_EQ(Hints("wiggle"), 0u) << "brings no wiggle";
    const engine::Vector3 rest = Brush()->transform()->localPosition();

    const int idle = UntilWiggle(60 * 9);  // a child idles at the step
    EXPECT_NEAR(idle, 60 * 8, 1) << "with the 8 s reminder";
    EXPECT_EQ(trace.SoundCount(7), 2);
    EXPECT_TRUE(hint().wiggling());
    ASSERT_NE(hint().glow(), nullptr);
    EXPECT_TRUE(hint().glow()->activeSelf());
    float widest = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        widest = std::fmax(widest, std::fabs(Tilt()));
        EXPECT_EQ(Brush()->transform()->localPosition(), rest) << "it stays in its place";
        EXPECT_FALSE(Brush()->GetComponent<game::tools::DragHandler>()->isHeld());
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_LE(widest, game::tools::ToolHint::WIGGLE_DEGREES);
    EXPECT_FALSE(hint().wiggling());
    EXPECT_EQ(Tilt(), 0.0f) << "back on its rest angle";
    Frames(20);
    EXPECT_FALSE(hint().glow()->activeSelf()) << "the glow shows once";
}

TEST_F(ToolHintTest, TakingUpAnyToolStopsTheWiggle) {
    EnterBrushStep();
    ASSERT_GT(UntilWiggle(60 * 9), 0);
    Frames(8);
    ASSERT_NE(Tilt(), 0.0f);
    page()->SetPupilsTarget(Brush());  // the right one, touched mid-swing
    EXPECT_FALSE(hint().wiggling());
    page()->SetPupilsTarget(nullptr);

    Brush()->transform()->SetLocalEulerAngles({0, 0, 0});
    ASSERT_GT(UntilWiggle(60 * 9), 0);
    Frames(8);
    ASSERT_NE(Tilt(), 0.0f);
    page()->SetPupilsTarget(Pincet());  // another tool: the brush goes back to rest at once
    EXPECT_EQ(Tilt(), 0.0f) << "the not-yet wiggle starts afresh from its rest angle";
}

TEST_F(ToolHintTest, APressOnAToolNotForNowSaysNotYetAtMostOnceASecond) {
    page()->SetPupilsTarget(Pincet());  // before any tool is in play: nothing to point at
    page()->SetPupilsTarget(nullptr);
    EXPECT_EQ(trace.SoundCount(game::tools::ToolHint::NOT_YET_SOUND), 0);
    EnterBrushStep();
    trace.Clear();

    page()->SetPupilsTarget(Pincet());
    EXPECT_EQ(trace.SoundCount(game::tools::ToolHint::NOT_YET_SOUND), 1);
    EXPECT_EQ(hint().wiggler(), Brush()) << "the right tool shows where it lies";
    page()->SetPupilsTarget(nullptr);
    Frames(30);
    page()->SetPupilsTarget(Pincet());  // half a second later: quiet
    page()->SetPupilsTarget(nullptr);
    EXPECT_EQ(trace.SoundCount(game::tools::ToolHint::NOT_YET_SOUND), 1);
    Frames(35);
    page()->SetPupilsTarget(Pincet());
    page()->SetPupilsTarget(nullptr);
    EXPECT_EQ(trace.SoundCount(game::tools::ToolHint::NOT_YET_SOUND), 2);
    Frames(70);
    page()->SetPupilsTarget(Brush());  // the right tool is never "not yet"
    EXPECT_EQ(trace.SoundCount(game::tools::ToolHint::NOT_YET_SOUND), 2);
}

TEST_F(ToolHintTest, HintsLeaveTheReminderClockAlone) {
    EnterBrushStep();
    Frames(60 * 5);
    trace.Clear();
    page()->SetPupilsTarget(Pincet());  // "not yet" and a wiggle; the clock restarts as ever
    page()->SetPupilsTarget(nullptr);
    Frames(60 * 8 - 3);
    EXPECT_EQ(trace.SoundCount(7), 0);
    Frames(5);
    EXPECT_EQ(trace.SoundCount(7), 1);
    Frames(60 * 8);
    EXPECT_EQ(trace.SoundCount(7), 2);
}

TEST_F(ToolHintTest, TheToolIsOutOfPlayOnceItsPhaseIsDone) {
    EnterBrushStep();
    auto* gameplay = dynamic_cast<treatment_test::TestGameplayManager*>(
        game::core::Game::Instance().GetManager<game::treatment::IGameplayManager>());
    ASSERT_NE(gameplay, nullptr);
    gameplay->Next();
    EXPECT_FALSE(progress()->ToolInPlay());
    trace.Clear();
    page()->SetPupilsTarget(Pincet());
    EXPECT_EQ(trace.SoundCount(game::tools::ToolHint::NOT_YET_SOUND), 0);
}

}  // namespace
