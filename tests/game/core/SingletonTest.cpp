#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/SceneSingleton.h"

namespace {

using game::core::PersistentSingleton;
using game::core::SceneSingleton;

class Board : public SceneSingleton<Board> {};
class Keeper : public PersistentSingleton<Keeper> {
  public:
    void Init() override { ++inits; }
    int inits = 0;
};
// A plain component reached through the persistent accessor.
class Plain : public engine::Component {};

struct SingletonTest : ::testing::Test {
    testing_support::TempAssets assets;
    testing_support::TestWorld world;
    void SetUp() override {
        PersistentSingleton<Keeper>::ResetInstance();
        PersistentSingleton<Plain>::ResetInstance();
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        assets.Write("scenes/build.json", R"(["A", "B"])");
        assets.Write("scenes/A.json", R"({ "objects": [ { "name": "Filler" } ] })");
        assets.Write("scenes/B.json", R"({ "objects": [ { "name": "Filler" } ] })");
        ASSERT_TRUE(world.LoadSceneNow("A"));
    }
    void TearDown() override {
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        PersistentSingleton<Keeper>::ResetInstance();
        PersistentSingleton<Plain>::ResetInstance();
    }
    void Load(const char* scene) {
        ASSERT_TRUE(world.LoadScene(scene));
        world.Step();
    }
};

TEST_F(SingletonTest, SceneInstanceIsTheFirstLiveOneAndIsLookedUpAgainWhenGone) {
    auto* first = world.CreateObject("First")->AddComponent<Board>();
    auto* second = world.CreateObject("Second")->AddComponent<Board>();
    EXPECT_EQ(Board::instance(), first);
    world.Destroy(first->gameObject());
    EXPECT_EQ(Board::instance(), second);  // going counts as gone
    world.Step();
    EXPECT_EQ(Board::instance(), second);
}

TEST_F(SingletonTest, SceneInstanceMissingIsLoggedAndNull) {
    world.CreateObject("Off")->AddComponent<Board>()->gameObject()->SetActive(false);
    engine::ScopedLogCapture log;
    EXPECT_EQ(Board::instance(), nullptr);
    EXPECT_TRUE(log.Contains("An instance of Board is needed in the scene, but there is none."));
}

TEST_F(SingletonTest, PersistentInstanceKeepsTheSceneOneAcrossLoads) {
    auto* found = world.CreateObject("Shop")->AddComponent<Plain>();
    EXPECT_EQ(PersistentSingleton<Plain>::Instance(), found);
    Load("B");
    EXPECT_EQ(PersistentSingleton<Plain>::Instance(), found);
    EXPECT_EQ(found->gameObject()->scene(), engine::World::kKeptAlive);
}

TEST_F(SingletonTest, PersistentInstanceIsCreatedWhenTheScenesHaveNone) {
    Plain* made = PersistentSingleton<Plain>::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton) " + game::core::detail::TypeName<Plain>());
    EXPECT_EQ(made->gameObject()->scene(), engine::World::kKeptAlive);
    Load("B");
    EXPECT_EQ(PersistentSingleton<Plain>::Instance(), made);
}

TEST_F(SingletonTest, PersistentInstanceAmongSeveralStaysWithItsScene) {
    engine::Ref<Plain> first = world.CreateObject("One")->AddComponent<Plain>();
    world.CreateObject("Two")->AddComponent<Plain>();
    EXPECT_EQ(PersistentSingleton<Plain>::Instance(), first.get());
    Load("B");
    EXPECT_FALSE(first);  // nobody kept it
}

TEST_F(SingletonTest, DestroyingAPersistentOneShutsTheAccessorDown) {
    Keeper* keeper = PersistentSingleton<Keeper>::Instance();
    ASSERT_NE(keeper, nullptr);
    keeper->Init();
    EXPECT_EQ(keeper->inits, 1);
    world.Destroy(keeper->gameObject());
    world.Step();
    EXPECT_EQ(PersistentSingleton<Keeper>::Instance(), nullptr);
    world.CreateObject("Another")->AddComponent<Keeper>();
    EXPECT_EQ(PersistentSingleton<Keeper>::Instance(), nullptr);  // for the rest of the run
}

}  // namespace
