#include "game/core/GameSceneManager.h"

#include "game/ui/C_Audio.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/core/ChooseGameState.h"
#include "game/core/CrocodileGameState.h"
#include "game/core/Game.h"
#include "game/core/GameApplication.h"
#include "game/core/GippoGameState.h"
#include "game/core/GorillaGameState.h"
#include "game/core/LionGameState.h"
#include "game/core/LoadingState.h"
#include "game/core/StateSceneConverter.h"
#include "game/publisher/PelManager.h"
#include "game/treatment/RequiredObjects.h"

namespace game::core {

ISceneManager::GameScene GameSceneManager::me_currentGameScene = GameScene::_0_MAIN_MENU;

void GameSceneManager::Init() {
    // The loading scene has a state of its own: the started scene's state (the main menu's)
    // would run a page that looks for objects the loading scene does not have.
    AddScene(GameScene::LOADING, std::make_shared<LoadingState>());
    AddScene(GameScene::_1_CHOOSE_LEVEL, std::make_shared<ChooseGameState>());
    AddScene(GameScene::CROCODILE_SCENE, std::make_shared<CrocodileGameState>());
    AddScene(GameScene::HIPPO_SCENE, std::make_shared<GippoGameState>());
    AddScene(GameScene::LION_SCENE, std::make_shared<LionGameState>());
    AddScene(GameScene::GORILLA_SCENE, std::make_shared<GorillaGameState>());
    _isInited = true;
}

void GameSceneManager::AddScene(GameScene sceneType, std::shared_ptr<IAppState> state) {
    // The first state registered for a scene wins, so running Init again leaves the table
    // unchanged.
    if (!StateFor(sceneType)) _gameLevels.emplace_back(sceneType, std::move(state));
}

std::shared_ptr<IAppState> GameSceneManager::StateFor(GameScene scene) const {
    for (const auto& [s, state] : _gameLevels)
        if (s == scene) return state;
    return nullptr;
}

// currentGameScene is not touched here; it changes when the loaded notice reaches
// SceneLoadedEventHandler.
void GameSceneManager::StartLoadingNewScene(GameScene scene) {
    engine::World::Get().LoadScene(treatment::Enumerators::SceneName(scene));
}

void GameSceneManager::SceneLoadedEventHandler(const engine::Scene& scene,
                                               engine::LoadSceneMode /*mode*/) {
    auto value = treatment::Enumerators::SceneByName(scene.name);
    if (value) {
        currentGameScene = *value;
        me_currentGameScene = *value;
        // A level whose scene lacks what its code needs does not start at all: nothing of
        // it is installed, and the game goes back to the waiting room.
        if (auto failure =
                treatment::RequiredObjects::StartFailure(engine::World::Get(), scene.name)) {
            FailSceneStart(*failure);
            return;
        }
        if (*value != GameScene::_1_CHOOSE_LEVEL) {
            InterstitialRequested.Raise();
            publisher::PelManager::InterstitialShow();
        }
        MusicRequested.Raise(static_cast<int>(*value));
        ui::C_Audio::f_PlayMusic(static_cast<int>(*value));
        if (_gameLevels.empty()) Init();
        if (auto state = StateFor(*value)) {
            try {
                Game::Instance().SetState(std::move(state));
                return;
            } catch (const std::exception&) {
                // The installation failed part-way: the started scene's state takes over.
            }
        }
    }
    InstallStartedSceneState();
}

void GameSceneManager::FailSceneStart(const std::string& line) {
    engine::Log::Error(line);
    engine::Application::Get().ReportStartFailure(line);
    StartLoadingNewScene(GameScene::_1_CHOOSE_LEVEL);
}

void GameSceneManager::InstallStartedSceneState() {
    engine::GameObject* host = engine::World::Get().Find("Application");
    auto* application = host ? host->GetComponent<GameApplication>() : nullptr;
    if (!application) throw engine::MissingObject("Application (GameApplication)");
    // When the conversion gives no state, nothing is installed and the registry keeps the state
    // and managers it has.
    if (auto state = StateSceneConverter::ConvertSceneToState(application->startedScene))
        Game::Instance().SetState(std::move(state));
}

}  // namespace game::core
