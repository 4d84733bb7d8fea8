// The lion's extraction clip and new teeth on a small scene: two bad teeth, a bin whose one
// place lies far below it (so a pulled tooth flies a while), a new fang and two gaps, one for a
// back tooth and one for a fang.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/DentClipComponent.h"
#include "game/tools/DragHandler.h"
#include "game/tools/StepToolReach.h"
#include "game/tools/TeethComponent.h"

namespace tools_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using game::tools::DentClipComponent;
using game::tools::DragHandler;

class ExtractionTest : public ToolTest {
  protected:
    void SetUp() override {
        Load("Lion", Scene::LION_SCENE);
        clip = Get<DentClipComponent>("Table/DentClip/CollisionObject");
        tool = Find("Table/DentClip");
        ASSERT_NE(clip, nullptr);
        clip->IsUsable = true;
        SetPhase(Phase::DENT_CLIP);
        teeth = world.FindAll("BadTeeth");
        ASSERT_EQ(teeth.size(), 2u);
    }
    Vector2 ToolAt() const { return tool->transform()->position().xy(); }
    Vector2 JawsAt() const { return clip->transform()->position().xy(); }
    GameObject* Tooth(int i) const { return teeth[static_cast<size_t>(i)]; }
    bool ColliderOn(GameObject* go) const {
        return go->GetComponent<engine::Collider2D>()->enabled();
    }
    // Picks the clip up and brings its jaws over `at`; returns where the finger is.
    Vector2 TakeJawsTo(Vector2 at) {
        Press(ToolAt());
        Frames(20);
        return MoveJawsTo(at);
    }
    Vector2 MoveJawsTo(Vector2 at) {
        const Vector2 finger = at - (JawsAt() - ToolAt());
        Move(finger);
        Frames(20);
        return finger;
    }
    // Grips tooth i and waits for the pull to end, the finger still down.
    Vector2 Pull(int i) {
        const Vector2 finger = TakeJawsTo(Tooth(i)->transform()->position().xy());
        EXPECT_GT(RunUntil([&] { return static_cast<bool>(clip->badToothPart); }, 200), 0);
        return finger;
    }

    DentClipComponent* clip = nullptr;
    GameObject* tool = nullptr;
    std::vector<GameObject*> teeth;  // found before any is moved into the clip
};

TEST_F(ExtractionTest, LetGoWhilePullingTheClipStaysOnTheToothThenFollowsWithIt) {
    const Vector2 tooth = Tooth(0)->transform()->position().xy();
    const Vector2 finger = TakeJawsTo(tooth);
    ASSERT_GT(RunUntil([&] { return !clip->canReturn; }, 100), 0) << "never gripped";
    EXPECT_FALSE(ColliderOn(Tooth(0)));
    EXPECT_EQ(gameplay->Count(Disease::TEETH_PULLING), 0);
    const Vector2 gripped = ToolAt();
    EXPECT_NEAR(gripped.x, tooth.x + 0.5f, 1e-4f);
    EXPECT_NEAR(gripped.y, tooth.y - 1.676f, 1e-4f);
    Release(finger);
    Frames(30);
    EXPECT_NEAR((ToolAt() - gripped).magnitude(), 0, 1e-4f) << "it stays on the tooth";
    ASSERT_GT(RunUntil([&] { return static_cast<bool>(clip->badToothPart); }, 60), 0);
    EXPECT_EQ(gameplay->Count(Disease::TEETH_PULLING), 1);
    EXPECT_EQ(Tooth(0)->transform()->parent()->gameObject()->name(), "HolderPoint");
    EXPECT_EQ(page->bin, std::vector<bool>{true}) << "the bin is called in";
    Frames(30);
    EXPECT_NEAR((ToolAt() - gripped).magnitude(), 0, 1e-4f) << "still where it was let go";

    // Taken up again, it carries the tooth after the finger.
    Press(ToolAt());
    Frames(5);
    Move(ToolAt() + Vector2{1, 1});
    Frames(30);
    EXPECT_NEAR((ToolAt() - (gripped + Vector2{1, 1})).magnitude(), 0, 0.01f);
    EXPECT_NEAR((Tooth(0)->transform()->position().xy() - JawsAt()).magnitude(), 0, 1e-4f);
}

TEST_F(ExtractionTest, ACarriedToothDropsOnlyOnTheBinAndAnotherBadToothIsLeftAlone) {
    Pull(0);
    MoveJawsTo(Tooth(1)->transform()->position().xy());
    Frames(100);  // two seconds on the other bad tooth
    EXPECT_TRUE(ColliderOn(Tooth(1)));
    EXPECT_TRUE(clip->canReturn);
    EXPECT_EQ(gameplay->Count(Disease::TEETH_PULLING), 1);
    MoveJawsTo(Find("Bin")->transform()->position().xy());
    EXPECT_EQ(gameplay->Count(Disease::TEETH_PULLING), 2);
    EXPECT_FALSE(clip->badToothPart);
    EXPECT_EQ(Tooth(0)->transform()->parent()->gameObject()->name(), "Place");
}

TEST_F(ExtractionTest, WhileAToothFliesIntoTheBinTheClipDoesNothing) {
    Pull(0);
    MoveJawsTo(Find("Bin")->transform()->position().xy());
    ASSERT_TRUE(clip->partFlying());
    EXPECT_FALSE(clip->IsUsable);
    MoveJawsTo(Tooth(1)->transform()->position().xy());
    Frames(60);  // longer than the dwell, the tooth still on its way
    ASSERT_TRUE(clip->partFlying());
    EXPECT_TRUE(ColliderOn(Tooth(1))) << "no grip while a tooth flies";
    ASSERT_GT(RunUntil([&] { return !clip->partFlying(); }, 300), 0);
    EXPECT_TRUE(clip->IsUsable);
    EXPECT_EQ(clip->counter(), 1);
    EXPECT_EQ(page->bin, (std::vector<bool>{true, false}));
}

// The level countdown holds while the clip works by itself: the pull, and the tooth's flight
// into the bin; it counts while the clip lies ready or carries a tooth to the bin.
TEST_F(ExtractionTest, TheClipIsOutOfTheChildsReachWhilePullingAndWhileAToothFlies) {
    game::tools::StepToolReach reach;
    reach.SetStepTool("DentClip");
    EXPECT_TRUE(reach.InReach()) << "lying ready";
    TakeJawsTo(Tooth(0)->transform()->position().xy());
    EXPECT_TRUE(reach.InReach()) << "in hand, resting on the tooth";
    ASSERT_GT(RunUntil([&] { return !clip->canReturn; }, 100), 0) << "never gripped";
    EXPECT_FALSE(reach.InReach()) << "pulling";
    ASSERT_GT(RunUntil([&] { return static_cast<bool>(clip->badToothPart); }, 100), 0);
    EXPECT_TRUE(reach.InReach()) << "the tooth is out: the child carries it";
    MoveJawsTo(Find("Bin")->transform()->position().xy());
    ASSERT_TRUE(clip->partFlying());
    EXPECT_FALSE(reach.InReach()) << "the tooth flies into the bin";
    ASSERT_GT(RunUntil([&] { return !clip->partFlying(); }, 300), 0);
    EXPECT_TRUE(reach.InReach()) << "landed: on to the next tooth";
}

class NewToothTest : public ToolTest {
  protected:
    void SetUp() override {
        Load("Lion", Scene::LION_SCENE);
        tooth = Find("Table/NewTooth");
        teeth = Get<game::tools::TeethComponent>("Table/NewTooth/SetObj");
        ASSERT_NE(teeth, nullptr);
        teeth->IsUsable = true;
        SetPhase(Phase::SETTING_TOOTH);
    }
    GameObject* Gap(int i) const { return world.FindAll("NewTeeth")[static_cast<size_t>(i)]; }
    // Holds the new tooth with its root over gap i.
    void HoldOver(int i) {
        const Vector2 home = tooth->transform()->position().xy();
        Press(home);
        Frames(10);
        const Vector2 reach = teeth->transform()->position().xy() - home;
        Move(Gap(i)->transform()->position().xy() - reach);
    }
    bool Shown(GameObject* gap, const char* child) const {
        return gap->transform()->Find(child)->gameObject()->activeSelf();
    }

    GameObject* tooth = nullptr;
    game::tools::TeethComponent* teeth = nullptr;
};

// A fang held over a back tooth's gap is never set there; once it has rested there half a
// second it shakes its head (a short wiggle of its rotation) and comes back straight, once per
// stay, and no report goes out.
TEST_F(NewToothTest, OverAGapOfAnotherKindItShakesAndIsNeverSet) {
    HoldOver(0);  // a back tooth's gap
    Frames(12);   // arrived over the gap
    float widest = 0;
    int shakes = 0;
    bool was = false;
    for (int i = 0; i < 140; ++i) {
        Frames(1);
        const float z = tooth->transform()->localEulerAngles().z;
        widest = std::max(widest, std::fabs(z > 180 ? z - 360 : z));
        shakes += teeth->shaking() && !was;
        was = teeth->shaking();
    }
    EXPECT_EQ(shakes, 1) << "one shake per stay";
    EXPECT_GT(widest, 4.0f) << "it did not shake";
    EXPECT_LT(widest, 15.0f);
    EXPECT_NEAR(tooth->transform()->localEulerAngles().z, 0, 1e-3) << "it comes back straight";
    EXPECT_TRUE(tooth->activeSelf());
    EXPECT_TRUE(Shown(Gap(0), "Dots"));
    EXPECT_FALSE(Shown(Gap(0), "Implant"));
    EXPECT_EQ(gameplay->Count(Disease::IMPLANT_SETTING), 0);
    EXPECT_TRUE(gameplay->reports.empty()) << "the shake reports nothing";
}

TEST_F(NewToothTest, OverItsOwnKindItIsSetAfterHalfASecondAndTheHandLetsGo) {
    HoldOver(1);
    Frames(12);  // the tooth has arrived over the gap
    const int frames = RunUntil([&] { return !tooth->activeSelf(); }, 100);
    ASSERT_GT(frames, 0) << "never set";
    EXPECT_NEAR(frames * 0.02f, 0.5f, 0.2f);
    EXPECT_FALSE(Shown(Gap(1), "Dots"));
    EXPECT_TRUE(Shown(Gap(1), "Implant"));
    EXPECT_FALSE(Gap(1)->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(gameplay->Count(Disease::IMPLANT_SETTING), 1);
    EXPECT_FALSE(tooth->GetComponent<DragHandler>()->isHeld()) << "set while held, let go";
    ASSERT_FALSE(page->pupils.empty());
    EXPECT_EQ(page->pupils.back(), "") << "the eyes come back";
}

}  // namespace
}  // namespace tools_test
