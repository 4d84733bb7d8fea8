// The cleaning tools fading spots at the physics rate: exact report counts and the step a spot
// vanishes on, the brush's conditions, the period sound and effects when a tool leaves.

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/BrushComponent.h"
#include "game/tools/PolishingToolComponent.h"
#include "game/tools/StoneCleanerComponent.h"
#include "game/ui/C_Audio.h"

namespace tools_test {
namespace {

using engine::Vector2;

class SurfaceToolsTest : public ToolTest {
  protected:
    void SetUp() override {
        Load("Surface");
        game::ui::C_Audio::f_SetPeriod(12, 0.61f);
    }
    float Alpha(std::string_view path) const {
        return Find(path)->GetComponent<engine::SpriteRenderer>()->alpha();
    }
    // Frames until the spot goes off; the number of frames that reported work on the way.
    int WorkUntilGone(std::string_view spot, Disease type, int* workFrames) {
        *workFrames = 0;
        for (int i = 0; i < 1000; ++i) {
            const int before = gameplay->Count(type);
            Frames(1);
            if (gameplay->Count(type) > before) ++*workFrames;
            if (!Find(spot)->activeSelf()) return i;
        }
        return -1;
    }
};

TEST_F(SurfaceToolsTest, BrushFadesDirtForOneHundredAndOneStepsAndReportsOneHundredAndTwo) {
    SetPhase(Phase::TOOTH_BRUSH);
    Get<game::tools::BrushComponent>("Table/Toothbrush_Gippo/ToothbrashPointer")->IsUsable = true;
    // Hold the brush so that its bristles (1 unit out, turned 20 degrees in hand) rest on the
    // dirt.
    Press({0, -3});
    Move({0, -1});
    Move({0.342f, 1.06f});
    int work = 0;
    ASSERT_GE(WorkUntilGone("Dirt", Disease::DIRT, &work), 0);
    EXPECT_EQ(work, 101);
    EXPECT_EQ(gameplay->Count(Disease::DIRT), 102);
    EXPECT_EQ(page->effects.size(), 1u);
    EXPECT_TRUE(Find("Table/Toothbrush_Gippo/BubblePoint")->activeSelf());
    Frames(49);  // the bubbles stay 1 s after the last scrub
    EXPECT_TRUE(Find("Table/Toothbrush_Gippo/BubblePoint")->activeSelf());
    Frames(2);
    EXPECT_FALSE(Find("Table/Toothbrush_Gippo/BubblePoint")->activeSelf());
}

TEST_F(SurfaceToolsTest, BrushDoesNothingOnTheTableOrOutsideItsPhase) {
    Get<game::tools::BrushComponent>("Table/Toothbrush_Gippo/ToothbrashPointer")->IsUsable = true;
    SetPhase(Phase::TOOTH_BRUSH);
    // Lying on the table with the dirt under its bristles.
    PlaceAt(Find("Dirt"), {0, -2.3f});
    Frames(20);
    EXPECT_EQ(gameplay->Count(Disease::DIRT), 0);
    // Held over the dirt, but in another phase.
    SetPhase(Phase::PINCET);
    PlaceAt(Find("Dirt"), {0, 2});
    Press({0, -3});
    Move({0, -1});
    Move({0.342f, 1.06f});
    Frames(40);
    EXPECT_EQ(gameplay->Count(Disease::DIRT), 0);
    EXPECT_FLOAT_EQ(Alpha("Dirt"), 1);
}

TEST_F(SurfaceToolsTest, StoneCleanerCountsAndLeavingStopsTheSoundAndDustAtOnce) {
    SetPhase(Phase::CLEANING_STONES);
    Get<game::tools::StoneCleanerComponent>("Table/StoneTool/Tip")->IsUsable = true;
    engine::GameObject* tool = Find("Table/StoneTool");
    PlaceAt(tool, {5, 1.3f});  // the tip on the stone
    Frames(40);                // the period sound first plays 0.61 s after it was chosen
    ASSERT_GT(gameplay->Count(Disease::STONES), 0);
    EXPECT_TRUE(engine::AudioSource::Find(world, "au_soundPeriod").isPlaying());
    EXPECT_TRUE(Find("Table/StoneTool/StoneEffect")->activeSelf());
    PlaceAt(tool, {5, -3});
    Frames(1);
    EXPECT_FALSE(engine::AudioSource::Find(world, "au_soundPeriod").isPlaying());
    EXPECT_FALSE(Find("Table/StoneTool/StoneEffect")->activeSelf());
    const int reports = gameplay->Count(Disease::STONES);
    Frames(5);
    EXPECT_EQ(gameplay->Count(Disease::STONES), reports);
    // Back on it, it finishes the stone: 102 reports in all.
    PlaceAt(tool, {5, 1.3f});
    int work = 0;
    ASSERT_GE(WorkUntilGone("Stone", Disease::STONES, &work), 0);
    EXPECT_EQ(gameplay->Count(Disease::STONES), 102);
    EXPECT_FALSE(engine::AudioSource::Find(world, "au_soundPeriod").isPlaying());
}

TEST_F(SurfaceToolsTest, PolishingMachineTakesTwoHundredAndFiftyStepsAndReportsTwoHundredFiftyOne) {
    SetPhase(Phase::POLISHING);
    Get<game::tools::PolishingToolComponent>("Table/PolishingMachine/Head")->IsUsable = true;
    PlaceAt(Find("Table/PolishingMachine"), {-5, 1.3f});
    Frames(5);
    EXPECT_TRUE(
        Find("Table/PolishingMachine/Rotator")->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(Find("Table/PolishingMachine/BubblePoint")->activeSelf());
    int work = gameplay->Count(Disease::POLISHING);  // one report per step so far
    int more = 0;
    ASSERT_GE(WorkUntilGone("Crack", Disease::POLISHING, &more), 0);
    work += more;
    EXPECT_EQ(work, 250);
    EXPECT_EQ(gameplay->Count(Disease::POLISHING), 251);
    EXPECT_LE(Alpha("Crack/Cream"), 0);
    EXPECT_LE(Alpha("Crack/YellowTooth"), 0);
}

TEST_F(SurfaceToolsTest, ToolsOutsideTheirPhaseOrNotUsableLeaveSpotsAlone) {
    Get<game::tools::StoneCleanerComponent>("Table/StoneTool/Tip")->IsUsable = false;
    SetPhase(Phase::CLEANING_STONES);
    PlaceAt(Find("Table/StoneTool"), {5, 1.3f});
    Get<game::tools::PolishingToolComponent>("Table/PolishingMachine/Head")->IsUsable = true;
    PlaceAt(Find("Table/PolishingMachine"), {-5, 1.3f});  // usable, but not its phase
    Frames(20);
    EXPECT_TRUE(gameplay->reports.empty());
    EXPECT_FLOAT_EQ(Alpha("Stone"), 1);
    EXPECT_FLOAT_EQ(Alpha("Crack"), 1);
}

}  // namespace
}  // namespace tools_test
