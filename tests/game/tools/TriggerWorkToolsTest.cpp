// What the spray, stone cleaner, ultraviolet lamp, polishing machine, drill and laser share:
// which contacts they work on, which of two spots in contact they keep working, what leaving a
// spot ends, and how long their working effect outlasts the last step. The contacts are handed
// to the tools directly (the spots lie out of their reach), so each case decides exactly which
// collider stays or leaves before which physics step.

#include <string>

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/TriggerWorkComponent.h"
#include "game/ui/C_Audio.h"

namespace tools_test {
namespace {

using game::tools::TriggerWorkComponent;

// What a tool's working effect does once the spot it worked on has vanished.
enum class AfterLastStep {
    Lingers,    // stays on for 1 s after the last step, then goes
    OffAtOnce,  // the vanishing step switches it off
    Untouched,  // shown by the tool's drag component, never by the work
};

struct WorkTool {
    const char* what;
    const char* component;  // the object carrying the tool component
    const char* effect;     // the working effect
    const char* spot;       // the spot's name (one under "A", one under "B")
    const char* faded;      // what fades: "" the spot itself, else its child
    Phase phase;
    Disease report;
    bool keepsFirstSpot;  // else the latest spot reported in contact is worked on
    bool leavingStopsSound;
    bool leavingHidesEffect;
    AfterLastStep afterLastStep;
};

const WorkTool kTools[] = {
    {"spray", "Table/Spray/Nozzle", "Table/Spray/SprayEffect", "CutBox", "Cut", Phase::SCAR_CURE,
     Disease::SCAR, true, false, true, AfterLastStep::OffAtOnce},
    {"stone cleaner", "Table/StoneTool/Tip", "Table/StoneTool/StoneEffect", "Stone", "",
     Phase::CLEANING_STONES, Disease::STONES, false, true, true, AfterLastStep::Lingers},
    {"ultraviolet lamp", "Table/Ultraviolettool/Tip", "Table/Ultraviolettool/UltravioletBeen",
     "DirtForWhite", "", Phase::MAKE_TEETH_WHITE, Disease::WHITING, false, true, false,
     AfterLastStep::Untouched},
    {"polishing machine", "Table/PolishingMachine/Head", "Table/PolishingMachine/BubblePoint",
     "Crack", "", Phase::POLISHING, Disease::POLISHING, true, true, true, AfterLastStep::Lingers},
    {"drill", "Table/Bormachine/BorRotation", "Table/Bormachine/BorEffect", "CariesPart2", "",
     Phase::BORMACHINE, Disease::CARIES_PART_2, true, true, true, AfterLastStep::Lingers},
    {"laser", "Table/LaserTool/LaserPoint", "Table/LaserTool/LaserBeen", "CariesPart4", "",
     Phase::LASER, Disease::CARIES_PART_4, true, true, false, AfterLastStep::Untouched},
};

class TriggerWorkToolsTest : public ToolTest {
  protected:
    void SetUp() override {
        Load("TriggerWork");
        game::ui::C_Audio::f_SetPeriod(12, 0.61f);
    }
    TriggerWorkComponent* Tool(const WorkTool& t) const {
        return Get<TriggerWorkComponent>(t.component);
    }
    engine::Collider2D* Collider(const std::string& path) const {
        return Get<engine::Collider2D>(path);
    }
    std::string Spot(const WorkTool& t, const char* side) const {
        return std::string(side) + "/" + t.spot;
    }
    engine::SpriteRenderer* Faded(const WorkTool& t, const char* side) const {
        std::string path = Spot(t, side);
        if (*t.faded) path += std::string("/") + t.faded;
        return Get<engine::SpriteRenderer>(path);
    }
    bool EffectOn(const WorkTool& t) const { return Find(t.effect)->activeSelf(); }
    bool PeriodSounding() { return engine::AudioSource::Find(world, "au_soundPeriod").isPlaying(); }
    // A usable tool in its phase, in contact with A's spot.
    void StartWork(const WorkTool& t) {
        SetPhase(t.phase);
        Tool(t)->IsUsable = true;
        Tool(t)->OnTriggerStay2D(Collider(Spot(t, "A")));
    }
};

TEST_F(TriggerWorkToolsTest, ToolsWorkOnlyOnTheirOwnSpotWhileUsableInTheirPhase) {
    struct Contact {
        const char* what;
        bool usable;
        bool ownPhase;
        bool ownSpot;
    };
    const Contact refused[] = {
        {"not usable", false, true, true},
        {"another phase", true, false, true},
        {"another collider", true, true, false},
    };
    for (const WorkTool& t : kTools) {
        SCOPED_TRACE(t.what);
        TriggerWorkComponent* tool = Tool(t);
        ASSERT_NE(tool, nullptr);
        for (const Contact& c : refused) {
            SCOPED_TRACE(c.what);
            tool->IsUsable = c.usable;
            SetPhase(c.ownPhase ? t.phase : Phase::PINCET);
            tool->OnTriggerStay2D(Collider(c.ownSpot ? Spot(t, "A") : "A/Decoy"));
            Frames(3);
            EXPECT_EQ(gameplay->Count(t.report), 0);
            EXPECT_FLOAT_EQ(Faded(t, "A")->alpha(), 1);
        }
        StartWork(t);
        Frames(1);
        EXPECT_EQ(gameplay->Count(t.report), 1);  // one report per physics step
        EXPECT_LT(Faded(t, "A")->alpha(), 1);
        tool->OnTriggerExit2D(Collider(Spot(t, "A")));
        tool->IsUsable = false;
        gameplay->reports.clear();
    }
}

TEST_F(TriggerWorkToolsTest, ASecondSpotInContactIsWorkedOnOnlyByToolsThatTakeTheLatest) {
    for (const WorkTool& t : kTools) {
        SCOPED_TRACE(t.what);
        StartWork(t);
        Frames(1);
        const float firstAfterOneStep = Faded(t, "A")->alpha();
        Tool(t)->OnTriggerStay2D(Collider(Spot(t, "B")));
        Frames(1);
        if (t.keepsFirstSpot) {
            EXPECT_LT(Faded(t, "A")->alpha(), firstAfterOneStep);
            EXPECT_FLOAT_EQ(Faded(t, "B")->alpha(), 1);
        } else {
            EXPECT_FLOAT_EQ(Faded(t, "A")->alpha(), firstAfterOneStep);
            EXPECT_LT(Faded(t, "B")->alpha(), 1);
        }
        EXPECT_EQ(gameplay->Count(t.report), 2);
        Tool(t)->OnTriggerExit2D(Collider(Spot(t, "B")));
        Tool(t)->IsUsable = false;
    }
}

TEST_F(TriggerWorkToolsTest, LeavingTheSpotEndsTheWorkAndStopsWhatEachToolStops) {
    for (const WorkTool& t : kTools) {
        SCOPED_TRACE(t.what);
        StartWork(t);
        Frames(40);  // the period sound first plays 0.61 s after it was chosen
        const int worked = gameplay->Count(t.report);
        EXPECT_EQ(worked, 40);
        EXPECT_TRUE(PeriodSounding());
        EXPECT_EQ(EffectOn(t), t.afterLastStep != AfterLastStep::Untouched);

        // Another collider leaving changes nothing.
        Tool(t)->OnTriggerExit2D(Collider("A/Decoy"));
        Frames(1);
        EXPECT_EQ(gameplay->Count(t.report), worked + 1);

        Tool(t)->OnTriggerExit2D(Collider(Spot(t, "A")));
        EXPECT_EQ(PeriodSounding(), !t.leavingStopsSound);
        if (t.leavingHidesEffect) {
            EXPECT_FALSE(EffectOn(t));
        }
        Frames(10);
        EXPECT_EQ(gameplay->Count(t.report), worked + 1);  // no work until a spot is in contact

        // Back in contact with the other spot, work goes on there.
        Tool(t)->OnTriggerStay2D(Collider(Spot(t, "B")));
        Frames(1);
        EXPECT_EQ(gameplay->Count(t.report), worked + 2);
        EXPECT_LT(Faded(t, "B")->alpha(), 1);
        Tool(t)->OnTriggerExit2D(Collider(Spot(t, "B")));
        Tool(t)->IsUsable = false;
        game::ui::C_Audio::f_StopPeriod();
    }
}

TEST_F(TriggerWorkToolsTest, TheWorkingEffectOutlastsTheLastStepByOneSecondWhereItCountsDown) {
    for (const WorkTool& t : kTools) {
        SCOPED_TRACE(t.what);
        Faded(t, "A")->SetAlpha(0.015f);  // a few steps from vanishing
        StartWork(t);
        engine::GameObject* spot = Find(Spot(t, "A"));
        ASSERT_GT(RunUntil([&] { return !spot->activeSelf(); }, 10), 0);
        EXPECT_EQ(page->effects.size(), 1u);
        const int reports = gameplay->Count(t.report);
        switch (t.afterLastStep) {
            case AfterLastStep::Lingers:
                EXPECT_TRUE(EffectOn(t));
                Frames(48);
                EXPECT_TRUE(EffectOn(t));
                Frames(3);
                EXPECT_FALSE(EffectOn(t));
                break;
            case AfterLastStep::OffAtOnce:
                EXPECT_FALSE(EffectOn(t));
                break;
            case AfterLastStep::Untouched:
                EXPECT_FALSE(EffectOn(t));  // off since the tool started
                Find(t.effect)->SetActive(true);
                Frames(60);
                EXPECT_TRUE(EffectOn(t));
                Find(t.effect)->SetActive(false);
                break;
        }
        EXPECT_EQ(gameplay->Count(t.report), reports);  // the vanished spot is forgotten
        page->effects.clear();
        Tool(t)->IsUsable = false;
    }
    // The polishing machine's rotor and the drill's head stop with their effects.
    for (const char* spinner : {"Table/PolishingMachine/Rotator", "Table/Bormachine/BorRotation"})
        EXPECT_FALSE(Get<engine::Animator>(spinner)->enabled()) << spinner;
}

}  // namespace
}  // namespace tools_test
