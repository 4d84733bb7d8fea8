/*
 * Checks what a completed scene load sets off: the scene is recorded, interstitial and music
 * requests go out, and a game state is installed, which brings its UI page and, for the animal
 * scenes, new progress and gameplay managers. A scene with no state of its own takes the one
 * belonging to the host's startedScene. The load tests build the host's scene first, then load
 * another by name and look at the shared Game registry. Recorders stand in for the real classes,
 * so a manager is told by its name and the order of calls is read from one journal. The converter
 * cases need no world at all.
 */
#include "game/core/GameSceneManager.h"

#include <typeindex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "game/core/ChooseGameState.h"
#include "game/core/CrocodileGameState.h"
#include "game/core/Game.h"
#include "game/core/GippoGameState.h"
#include "game/core/GorillaGameState.h"
#include "game/core/IUIManager.h"
#include "game/core/LionGameState.h"
#include "game/core/LoadingState.h"
#include "game/core/MainMenuState.h"
#include "game/core/StateSceneConverter.h"
#include "game/treatment/fwd.h"

namespace {

using core_test::Journal;
using core_test::RecordingManager;
using game::core::Game;
using GameScene = game::treatment::Enumerators::GameScene;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Returns the dynamic type of the installed state. With none installed it returns typeid(void),
// which equals no state class, so a comparison fails plainly instead of dereferencing null.
std::type_index StateType() {
    auto* s = Game::Instance().GetState();
    return s ? std::type_index(typeid(*s)) : std::type_index(typeid(void));
}

// Names the recorder registered under key T. An absent entry and one that is not a recorder both
// give "", because dynamic_cast returns null for either.
template <class T>
std::string EntryName() {
    auto* m = dynamic_cast<RecordingManager*>(Game::Instance().GetManagerEntry<T>());
    return m ? m->name() : "";
}

using Progress = game::treatment::IPlayerProgressManager;
using Gameplay = game::treatment::IGameplayManager;

class GameSceneManagerTest : public core_test::SceneTest {};

struct LoadCase {
    const char* scene;
    std::optional<GameScene> current;  // none: unchanged (stays LOADING)
    // Requests made by this one load, counted from zero after ClearRequests.
    int interstitials;
    // The music numbers in the order requested; empty when the load must request none.
    std::vector<int> music;
    std::type_index state;
    const char* page;
};

class SceneLoad : public GameSceneManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SceneLoad, RecordsTheSceneRequestsAdsAndMusicAndInstallsItsState) {
    const LoadCase& c = GetParam();
    LoadHostScene("LOADING", "_0_MAIN_MENU");
    // The host's own scene is a load too. Going by the LOADING row it requests one interstitial
    // and music 1, so without this the crocodile case would read 2 and {1, 3}.
    ClearRequests();
    Load(c.scene);
    // A name outside the enum leaves the value recorded by the host's load, which is LOADING.
    GameScene expected = c.current.value_or(GameScene::LOADING);
    EXPECT_EQ(sceneManager().GetCurrentScene(), expected);
    // The static copy has to agree with the manager's own value, since other code can read or set
    // it without a manager.
    EXPECT_EQ(game::core::GameSceneManager::me_currentGameScene, expected);
    EXPECT_EQ(interstitials, c.interstitials);
    EXPECT_THAT(music, ElementsAreArray(c.music));
    EXPECT_EQ(StateType(), c.state);
    EXPECT_EQ(CurrentPageName(), c.page);
}

const std::type_index kMainMenu = typeid(game::core::MainMenuState);

// Among the scenes of the enum only _1_CHOOSE_LEVEL requests no interstitial. The last two rows
// show that an unknown name skips the record and both requests but still gets a state:
// "hippo_scene" ends with the main menu's, from startedScene, and not with the hippo's.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoad,
    ::testing::Values(
        LoadCase{"_1_CHOOSE_LEVEL",
                 GameScene::_1_CHOOSE_LEVEL,
                 0,
                 {2},
                 typeid(game::core::ChooseGameState),
                 "ChooseGamePage"},
        LoadCase{"CROCODILE_SCENE",
                 GameScene::CROCODILE_SCENE,
                 1,
                 {3},
                 typeid(game::core::CrocodileGameState),
                 "CrocodileGamepage"},
        LoadCase{"LION_SCENE",
                 GameScene::LION_SCENE,
                 1,
                 {4},
                 typeid(game::core::LionGameState),
                 "LionGamepage"},
        LoadCase{"HIPPO_SCENE",
                 GameScene::HIPPO_SCENE,
                 1,
                 {5},
                 typeid(game::core::GippoGameState),
                 "GippoGamepage"},
        LoadCase{"GORILLA_SCENE",
                 GameScene::GORILLA_SCENE,
                 1,
                 {6},
                 typeid(game::core::GorillaGameState),
                 "GorillaGamepage"},
        // The loading scene's own state runs no page (the main menu's would look for the
        // menu's objects there).
        LoadCase{"LOADING", GameScene::LOADING, 1, {1}, typeid(game::core::LoadingState), ""},
        // No registered state: the host's startedScene gives it.
        LoadCase{"_0_MAIN_MENU", GameScene::_0_MAIN_MENU, 1, {0}, kMainMenu, "MainMenuPage"},
        // Names outside the enum (exact, case-sensitive match).
        LoadCase{"BONUS_SCENE", std::nullopt, 0, {}, kMainMenu, "MainMenuPage"},
        LoadCase{"hippo_scene", std::nullopt, 0, {}, kMainMenu, "MainMenuPage"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct FallbackCase {
    const char* startedScene;
    std::type_index state;  // void: no state set by the fallback
};

class Fallback : public GameSceneManagerTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(Fallback, UsesTheStateOfTheHostsStartedScene) {
    // Starting in _1_CHOOSE_LEVEL puts in a state that is neither the menu's nor the hippo's, so
    // the checks can tell a state set by the fallback from one left standing.
    LoadHostScene("_1_CHOOSE_LEVEL", GetParam().startedScene);
    ASSERT_EQ(StateType(), std::type_index(typeid(game::core::ChooseGameState)));
    // The main menu has no registered state, which is what sends this load to startedScene.
    Load("_0_MAIN_MENU");
    // For startedScene LOADING the converter gives no state, so the fallback installs nothing and
    // ChooseGameState stays.
    std::type_index expected = GetParam().state == std::type_index(typeid(void))
                                   ? std::type_index(typeid(game::core::ChooseGameState))
                                   : GetParam().state;
    EXPECT_EQ(StateType(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fallback,
    ::testing::Values(FallbackCase{"_0_MAIN_MENU", typeid(game::core::MainMenuState)},
                      FallbackCase{"HIPPO_SCENE", typeid(game::core::GippoGameState)},
                      FallbackCase{"LOADING", typeid(void)}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(GameSceneManagerTest, AFailingStateInstallationFallsBackAfterTheRequests) {
    LoadHostScene();
    ClearRequests();
    // For the length of the test the class has an empty entry, so the lion's state cannot get its
    // progress manager, the first one an animal state installs.
    core_test::ScopedClass<game::core::IManager> missing("LionProgressManager", {});
    Load("LION_SCENE");
    // Recording and requests come before the state is installed, so the failure does not undo
    // them; the values are those of the LION_SCENE row above.
    EXPECT_EQ(sceneManager().GetCurrentScene(), GameScene::LION_SCENE);
    EXPECT_EQ(interstitials, 1);
    EXPECT_THAT(music, ElementsAre(4));
    // The main menu's state comes from startedScene, just as for a scene without a state.
    EXPECT_EQ(StateType(), kMainMenu);
    EXPECT_EQ(CurrentPageName(), "MainMenuPage");
}

struct AnimalCase {
    const char* scene;
    const char* animal;
    const char* page;
};

class AnimalScene : public GameSceneManagerTest,
                    public ::testing::WithParamInterface<AnimalCase> {};

TEST_P(AnimalScene, InstallsProgressThenUIThenGameplayManagers) {
    const AnimalCase& c = GetParam();
    LoadHostScene();
    // Drops what the host's own load wrote, so the list below begins with the animal scene.
    Journal().clear();
    Load(c.scene);
    const std::string animal = c.animal, page = c.page;
    std::vector<std::string> calls;  // what ran, leaving out the dropped menu page
    for (const auto& e : Journal())
        if (e.find(".Destroyed") == std::string::npos) calls.push_back(e);
    // All recorders share the journal, so this fixes the order across managers too. For
    // HIPPO_SCENE it reads GippoProgressManager.Init, GippoGamepage.Init, GippoGamepage.Show,
    // GippoGameplayManager.Init.
    EXPECT_THAT(calls, ElementsAre(animal + "ProgressManager.Init", page + ".Init", page + ".Show",
                                   animal + "GameplayManager.Init"));
    EXPECT_EQ(EntryName<Progress>(), animal + "ProgressManager");
    EXPECT_EQ(EntryName<Gameplay>(), animal + "GameplayManager");
    EXPECT_EQ(CurrentPageName(), page);
}

TEST_P(AnimalScene, AReloadInstallsFreshManagersAndDropsThePreviousOnes) {
    const AnimalCase& c = GetParam();
    LoadHostScene();
    Load(c.scene);
    Game& g = Game::Instance();
    // These three pointers serve only for comparison. The second load destroys the objects behind
    // them, so they must not be dereferenced after it.
    auto* progress = g.GetManagerEntry<Progress>();
    auto* ui = g.GetManagerEntry<game::core::IUIManager>();
    auto* gameplay = g.GetManagerEntry<Gameplay>();
    const size_t count = g.Managers().size();
    Journal().clear();
    Load(c.scene);
    EXPECT_NE(g.GetManagerEntry<Progress>(), progress);
    EXPECT_NE(g.GetManagerEntry<game::core::IUIManager>(), ui);
    EXPECT_NE(g.GetManagerEntry<Gameplay>(), gameplay);
    // An equal count means that each new manager took over its key's entry and none was added
    // beside it.
    EXPECT_EQ(g.Managers().size(), count);
    const std::string animal = c.animal, page = c.page;
    // The previous managers go one by one in the order of installation, each exactly once.
    auto destroyed = core_test::JournalOf(".Destroyed");
    EXPECT_THAT(destroyed,
                ElementsAre(animal + "ProgressManager", page, animal + "GameplayManager"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimalScene,
    ::testing::Values(AnimalCase{"CROCODILE_SCENE", "Crocodile", "CrocodileGamepage"},
                      AnimalCase{"HIPPO_SCENE", "Gippo", "GippoGamepage"},
                      AnimalCase{"LION_SCENE", "Lion", "LionGamepage"},
                      AnimalCase{"GORILLA_SCENE", "Gorilla", "GorillaGamepage"}),
    [](const auto& info) { return std::string(info.param.animal); });

TEST_F(GameSceneManagerTest, AMenuSceneAfterAnAnimalSceneReplacesOnlyTheUIManager) {
    LoadHostScene();
    Load("HIPPO_SCENE");
    Game& g = Game::Instance();
    auto* progress = g.GetManagerEntry<Progress>();
    auto* gameplay = g.GetManagerEntry<Gameplay>();
    Load("_1_CHOOSE_LEVEL");
    // The choose state brings only a page, so the hippo's managers remain registered until another
    // animal scene replaces them.
    EXPECT_EQ(g.GetManagerEntry<Progress>(), progress);
    EXPECT_EQ(g.GetManagerEntry<Gameplay>(), gameplay);
    EXPECT_EQ(CurrentPageName(), "ChooseGamePage");

    // The hippo's managers stay in the update, in the order the keys first arrived: the UI
    // key came first, with the loading scene's state.
    Journal().clear();
    // Called directly and not through world.Step, so no start step runs and the journal holds
    // nothing but this update.
    g.Update();
    EXPECT_THAT(Journal(), ElementsAre("ChooseGamePage.Update", "GippoProgressManager.Update",
                                       "GippoGameplayManager.Update"));
}

TEST_F(GameSceneManagerTest, TheFirstNoticeInitialisesTheSceneManagerBeforeTheRegistry) {
    EXPECT_FALSE(sceneManager().IsInited());
    LoadHostScene("HIPPO_SCENE");
    // The load notice itself initialises the scene manager, because it has to install a state
    // before the first frame has run Game.Init.
    EXPECT_TRUE(sceneManager().IsInited());
    EXPECT_EQ(StateType(), std::type_index(typeid(game::core::GippoGameState)));
    EXPECT_FALSE(Game::Instance().Managers()[0]->IsInited());  // Game.Init has not run yet
    world.Step();                                              // the host's start step
    for (auto* m : Game::Instance().Managers()) EXPECT_TRUE(m->IsInited());
}

TEST_F(GameSceneManagerTest, StartLoadingNewSceneLoadsTheSceneNamedAfterTheValue) {
    // The load goes by name to a file, so the temporary assets must hold a scene called exactly
    // like the enum value.
    testing_support::TempAssets assets;
    assets.Write("scenes/build.json", R"(["LOADING", "HIPPO_SCENE"])");
    assets.Write("scenes/HIPPO_SCENE.json", R"({ "objects": [ { "name": "Game" } ] })");
    LoadHostScene();
    // Only asks for the load; the scene changes during the next step, and the current scene
    // follows with the load notice.
    sceneManager().StartLoadingNewScene(GameScene::HIPPO_SCENE);
    EXPECT_EQ(sceneManager().GetCurrentScene(), GameScene::LOADING);  // until the notice
    world.Step();
    EXPECT_EQ(world.activeScene().name, "HIPPO_SCENE");
    EXPECT_EQ(sceneManager().GetCurrentScene(), GameScene::HIPPO_SCENE);
    EXPECT_NE(world.Find("Application"), nullptr);  // the host survived the load
}

struct ConvertCase {
    GameScene scene;
    // typeid(void) stands for a null result.
    std::type_index state;
};

class Converter : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(Converter, MakesANewStateForEachScene) {
    auto a = game::core::StateSceneConverter::ConvertSceneToState(GetParam().scene);
    // Both results are held at once, so different addresses prove two separate objects and not one
    // shared state.
    auto b = game::core::StateSceneConverter::ConvertSceneToState(GetParam().scene);
    if (GetParam().state == std::type_index(typeid(void))) {
        EXPECT_EQ(a, nullptr);
        return;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::type_index(typeid(*a)), GetParam().state);
    EXPECT_NE(a, b);
}

// LOADING is the one row that gives null, which is why startedScene LOADING sets nothing in the
// fallback cases. The bare value 42 gives the main menu's state and not null.
INSTANTIATE_TEST_SUITE_P(
    Cases, Converter,
    ::testing::Values(ConvertCase{GameScene::_0_MAIN_MENU, typeid(game::core::MainMenuState)},
                      ConvertCase{GameScene::LOADING, typeid(void)},
                      ConvertCase{GameScene::_1_CHOOSE_LEVEL, typeid(game::core::ChooseGameState)},
                      ConvertCase{GameScene::CROCODILE_SCENE,
                                  typeid(game::core::CrocodileGameState)},
                      ConvertCase{GameScene::LION_SCENE, typeid(game::core::LionGameState)},
                      ConvertCase{GameScene::HIPPO_SCENE, typeid(game::core::GippoGameState)},
                      ConvertCase{GameScene::GORILLA_SCENE, typeid(game::core::GorillaGameState)},
                      ConvertCase{static_cast<GameScene>(42), typeid(game::core::MainMenuState)}));

}  // namespace
