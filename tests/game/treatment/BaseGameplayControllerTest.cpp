/*
 * Runs the level's stage from opening to closing and checks timing, positions, sounds and active
 * flags. The tests step frames until a condition holds and turn the frame count into seconds at 60
 * a second. The opening goes from a wait through the fade and the chair's growth to the opened
 * mouth, where the first action is counted; the closing is tested after a full opening. The bin
 * tests call the tool handlers directly and do not wait for the opening.
 */
#include "game/treatment/BaseGameplayController.h"

#include <gtest/gtest.h>

#include "TreatmentTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/core/TimerManager.h"
#include "game/ui/EndPanel.h"
#include "game/ui/Timer.h"

namespace {

using engine::Vector3;
using treatment_test::Animal;
using treatment_test::Scene;

class BaseGameplayControllerTest : public treatment_test::TreatmentTest {
  protected:
    void Start(Scene scene = Scene::HIPPO_SCENE, Animal animal = Animal::GIPPO) {
        LoadFixture(scene);
        InstallLevel(animal);
    }
    // An object under "Game", active or not.
    engine::GameObject* Child(const char* path) const {
        engine::Transform* t = Find("Game")->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    float Fade() const { return controller()->fadePanel()->alpha(); }
    Vector3 ChairScale() const { return controller()->chair()->transform()->localScale(); }
    Vector3 ChairPosition() const { return controller()->chair()->transform()->localPosition(); }
    size_t Timers() const {
        return dynamic_cast<game::core::TimerManager*>(
                   game::core::Game::Instance().GetManager<game::core::ITimerManager>())
            ->TimerCount();
    }
    // Frames until pred holds (at most limit); the count.
    template <class F>
    int Until(F pred, int limit = 2000) {
        // The condition is tested before the first frame, so one that already holds costs 0
        // frames. Running into the limit, by default 2000 frames or about 33 s, fails nothing
        // here: callers check the state or the count afterwards.
        int n = 0;
        while (!pred() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    // Runs the whole opening; frames taken.
    int Open() {
        // The first action marks the end of the opening. Called after part of the opening has run,
        // this plays just the rest, so the counts can be added up.
        return Until([&] { return controller()->firstActions > 0; });
    }
};

TEST_F(BaseGameplayControllerTest, ConstructionPreparesTheStage) {
    Start();
    auto* c = controller();
    EXPECT_FALSE(c->largeCharacter()->activeSelf());
    EXPECT_TRUE(c->smallCharacter()->activeSelf());
    EXPECT_FALSE(Child("Victory")->activeSelf());
    EXPECT_FALSE(c->binCollider()->enabled());
    EXPECT_FALSE(Child("Effect")->activeSelf());
    EXPECT_NE(c->animController(), nullptr);
}

TEST_F(BaseGameplayControllerTest, OpeningWaitsASecondFadesForThreeQuartersThenGrowsTheChair) {
    Start();
    const Vector3 scale0 = ChairScale();
    // 59 frames stay just short of the one second wait, so neither the fade nor the chair may have
    // moved.
    Frames(59);
    EXPECT_EQ(Fade(), 1.0f);
    EXPECT_TRUE(ChairScale() == scale0);

    // Adds the 59 frames already run; the bounds let the fade start up to two frames after the
    // 60th.
    const int fadeStart = 59 + Until([&] { return Fade() < 1.0f; });
    EXPECT_GE(fadeStart, 60);
    EXPECT_LE(fadeStart, 62);
    const int fadeFrames = Until([&] { return Fade() <= 0.0f; });
    // 0.75 s is 45 frames, and a tolerance of 0.03 s allows one frame either way.
    EXPECT_NEAR(fadeFrames / 60.0, 0.75, 0.03);

    // The first change of scale is due 2 s, or 120 frames, after the fade has ended, and the first
    // action must not have come by then.
    const int waitFrames = Until([&] { return !(ChairScale() == scale0); });
    EXPECT_NEAR(waitFrames / 60.0, 2.0, 0.05);
    EXPECT_EQ(controller()->firstActions, 0);

    // Sound 3 follows the chair up after 0.34 s.
    trace.Clear();
    const int chairSound = Until([&] { return trace.SoundCount(3) > 0; }, 60);
    EXPECT_NEAR(chairSound / 60.0, 0.34, 0.05);
}

// What a scene expects of the opening: the chair's final scale and position, then the mouth sound
// and its earliest time in seconds.
struct SceneCase {
    Scene scene;
    Animal animal;
    float scale;
    Vector3 position;
    int mouthSound;
    float mouthDelay;
};

class ChairZoomTest : public BaseGameplayControllerTest,
                      public ::testing::WithParamInterface<SceneCase> {};

TEST_P(ChairZoomTest, TheChairStopsAtTheScenesValuesAndTheMouthOpensASecondLater) {
    const SceneCase& c = GetParam();
    Start(c.scene, c.animal);
    // Stops within 0.02 of the final scale; one more frame must then land on it exactly, as the
    // scale checks compare without tolerance.
    Until([&] { return ChairScale().x >= c.scale - 0.02f; });
    Frames(1);
    EXPECT_EQ(ChairScale().x, c.scale);
    EXPECT_EQ(ChairScale().y, c.scale);
    EXPECT_EQ(ChairScale().z, 1.0f);
    EXPECT_NEAR(ChairPosition().x, c.position.x, 0.02f);
    EXPECT_NEAR(ChairPosition().y, c.position.y, 0.05f);
    EXPECT_NEAR(ChairPosition().z, c.position.z, 0.02f);
    // The stored game position must match exactly, while the chair itself may stop slightly off
    // it.
    EXPECT_TRUE(controller()->chairGamePosition() == c.position);

    trace.Clear();
    const int mouthSound = Until([&] { return trace.SoundCount(c.mouthSound) > 0; }, 120);
    // Queued on the delayed channel: no earlier than its delay, later while the chair's
    // sound still plays there.
    EXPECT_GE(mouthSound / 60.0, c.mouthDelay - 0.02);
    EXPECT_LE(mouthSound / 60.0, 1.0);
    // Open continues from the frame of the sound, so the sum measures from the chair's stop to the
    // first action: after a sound at 48 frames, about 12 remain.
    const int opened = mouthSound + Open();
    EXPECT_NEAR(opened / 60.0, 1.0, 0.05);
    EXPECT_EQ(controller()->firstActions, 1);
    EXPECT_TRUE(controller()->largeCharacter()->activeSelf());
    EXPECT_FALSE(controller()->smallCharacter()->activeSelf());
    // The work table came most of the way up while the chair grew, and stopped with it.
    const float tableY = controller()->workTable()->transform()->localPosition().y;
    EXPECT_GT(tableY, -4.5f);
    EXPECT_LT(tableY, -3.85f);
}

// The first three rows share an animal but differ in sound and delay, so these values belong to
// the scene. The lion scene alone uses scale 1.8 and a chair height of -3.5.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ChairZoomTest,
    ::testing::Values(
        SceneCase{Scene::LION_SCENE, Animal::GIPPO, 1.8f, {0.12f, -3.5f, 1}, 23, 0.55f},
        SceneCase{Scene::HIPPO_SCENE, Animal::GIPPO, 2.0f, {0.12f, -4.5f, 1}, 32, 0.8f},
        SceneCase{Scene::CROCODILE_SCENE, Animal::GIPPO, 2.0f, {0.12f, -4.5f, 1}, 15, 0.3f},
        SceneCase{Scene::GORILLA_SCENE, Animal::GORILLA, 2.0f, {0.12f, -4.5f, 1}, 40, 0.55f}));

TEST_F(BaseGameplayControllerTest, TheBinSlidesInAndOutAndReversesMidSlide) {
    Start();
    auto* c = controller();
    engine::GameObject* bin = c->bin();
    ASSERT_FALSE(bin->activeSelf());

    c->ToolToTreshEventHandler(0);
    // The collider coming on is taken as the mark that the slide in is over.
    Until([&] { return c->binCollider()->enabled(); }, 300);
    EXPECT_TRUE(bin->activeSelf());
    EXPECT_GT(bin->transform()->localPosition().x, -3.2f);
    Frames(30);  // the queued sound has played
    EXPECT_EQ(trace.SoundCount(29), 1);

    // Sending the bin out switches its collider off early, while the bin itself stays active until
    // the slide ends.
    c->ToolIsTreshedEventHandler(0);
    Frames(10);  // sliding out, still on
    EXPECT_FALSE(c->binCollider()->enabled());
    const float midX = bin->transform()->localPosition().x;
    EXPECT_LT(midX, -3.2f);
    EXPECT_TRUE(bin->activeSelf());

    c->ToolToTreshEventHandler(0);  // reverses from where it is
    Frames(1);
    // The reversal must continue from midX; a restart from the far side would put the bin to the
    // left of it.
    EXPECT_GT(bin->transform()->localPosition().x, midX);
    Until([&] { return c->binCollider()->enabled(); }, 300);
    Frames(60);
    EXPECT_EQ(trace.SoundCount(29), 1) << "the bin never went off, so no second show sound";
    EXPECT_EQ(trace.SoundCount(30), 1);

    c->ToolIsTreshedEventHandler(0);
    Until([&] { return !bin->activeSelf(); }, 600);
    EXPECT_FALSE(bin->activeSelf());
    // The bin has now gone fully inactive, so showing it again counts as new and sound 29 plays a
    // second time.
    c->ToolToTreshEventHandler(0);
    Frames(60);
    EXPECT_EQ(trace.SoundCount(29), 2);
}

TEST_F(BaseGameplayControllerTest, ABinThatNeverCameInLeavesSilently) {
    Start();
    auto* c = controller();
    // Puts the bin at -5, left of the -3.2 line that the slide test uses for having come in, so
    // sound 30 must not play on the way out.
    c->bin()->transform()->SetLocalPosition({-5, -1.5f, 0});
    c->bin()->SetActive(true);
    c->ToolIsTreshedEventHandler(0);
    Until([&] { return !c->bin()->activeSelf(); }, 600);
    EXPECT_FALSE(c->bin()->activeSelf());
    EXPECT_LT(c->bin()->transform()->localPosition().x, -8.8f);
    Frames(30);
    EXPECT_EQ(trace.SoundCount(30), 0);
}

TEST_F(BaseGameplayControllerTest, ClearingTheBinSwitchesOffWhatLiesInIt) {
    Start();
    controller()->ClearBin();
    for (const char* path : {"Bin/HolderPoint/Rabbish", "Bin/HolderPoint2/Rabbish2"})
        EXPECT_FALSE(Child(path)->activeSelf()) << path;
    // Clearing must reach the contents and leave the holder itself on.
    EXPECT_TRUE(Child("Bin/HolderPoint")->activeSelf());
}

TEST_F(BaseGameplayControllerTest, ObjectsGoToTheirStartPositionsSwitchedOff) {
    Start();
    // Both objects start at (1, 1, 1), away from either result, so the move shows. The target
    // depends on the object: Table_First goes to y = -12, Lamp to the origin.
    engine::GameObject* table = world.CreateObject("Table_First");
    table->transform()->SetLocalPosition({1, 1, 1});
    engine::GameObject* other = world.CreateObject("Lamp");
    other->transform()->SetLocalPosition({1, 1, 1});
    controller()->SetObjectsToStartPositions({table, other});
    EXPECT_TRUE(table->transform()->localPosition() == Vector3(0, -12, 0));
    EXPECT_TRUE(other->transform()->localPosition() == Vector3(0, 0, 0));
    EXPECT_FALSE(table->activeSelf());
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(BaseGameplayControllerTest, TheClosingEndsWithTimersStoppedTheEndPanelOpenAndNoBalloons) {
    Start();
    // The mouth has to be open before it can be closed, so the whole opening runs first and its
    // sounds are cleared from the trace.
    Open();
    auto* countdown = game::core::SceneSingleton<game::ui::Timer>::instance();
    ASSERT_NE(countdown, nullptr);
    trace.Clear();
    controller()->CloseMouth();
    EXPECT_TRUE(controller()->smallCharacter()->activeSelf());
    EXPECT_FALSE(controller()->largeCharacter()->activeSelf());
    auto* panel = game::core::SceneSingleton<game::ui::EndPanel>::instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->panel->activeSelf());
    // Allows up to 20 s for the closing to stop its last timer.
    Until([&] { return Timers() == 0; }, 60 * 20);
    EXPECT_EQ(Timers(), 0u);
    Frames(60 * 8);  // long past the balloon (3 s) and second volley (6 s) marks
    // A timer that outlived the end panel would show up as sound 13 or as more than three entries
    // of sound 8.
    EXPECT_EQ(Timers(), 0u);
    EXPECT_EQ(controller()->deactivations, 1);
    EXPECT_TRUE(countdown->stop);
    EXPECT_FALSE(panel->flag) << "the end panel has opened";
    EXPECT_TRUE(panel->panel->activeSelf());
    EXPECT_EQ(trace.SoundCount(13), 0) << "no balloon sound";
    EXPECT_EQ(trace.SoundCount(33), 1) << "the hippo's relief";
    EXPECT_EQ(trace.SoundCount(4), 1);
    EXPECT_EQ(trace.SoundCount(8), 3) << "one volley: main, second, third";
    EXPECT_TRUE(controller()->headHappy()->activeSelf());
    EXPECT_FALSE(controller()->headSad()->activeSelf());
    EXPECT_GE(Fade(), 1.0f);
    // The chair has shrunk from the hippo scene's 2.0 to about 0.71.
    EXPECT_NEAR(ChairScale().x, 0.71f, 0.04f);
}

TEST_F(BaseGameplayControllerTest, AMissingSceneObjectStopsTheLevel) {
    std::string json = treatment_test::FixtureSceneJson();
    // The text must match the fixture's spacing: if it is not found, replace gets npos as its
    // position and throws std::out_of_range.
    const std::string chair = R"("name": "Chair")";
    json.replace(json.find(chair), chair.size(), R"("name": "Armchair")");
    ASSERT_TRUE(world.LoadSceneFromJson("HIPPO_SCENE", json));
    engine::ScopedLogCapture log;
    game::core::Game::Instance().ChangeManager<game::core::IUIManager>(
        std::make_unique<treatment_test::TestUIManager<Animal::GIPPO>>());
    // A scene object missing during installation must leave no page at all, rather than a half
    // built one.
    EXPECT_EQ(page(), nullptr);
}

}  // namespace
