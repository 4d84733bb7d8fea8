#pragma once
// Registered with the registry under ISceneManager and never replaced. Holds the table of
// scenes and their application states, filled once by whichever comes first of the
// registry's Init and the first scene-loaded notice.
//
// A loaded scene whose name is a GameScene becomes the current scene; every scene but the
// choose-animal one asks for an interstitial, and each asks for the music numbered like the
// scene. Then its registered state is installed (the loading scene has one of its own, so no
// page of another scene runs in it). A scene without a registered state (the main menu), a
// name outside the enum, or a failing installation falls back to the state of the host's
// startedScene.
//
// An animal scene that lacks an object its level needs (treatment::RequiredObjects) starts
// nothing: one error names the scene and the object, the run is told (a headless run ends
// failed) and the waiting room loads instead.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/IAppState.h"
#include "game/core/IManager.h"
#include "game/core/ISceneManager.h"

namespace game::core {

class GameSceneManager : public IManager, public ISceneManager {
  public:
    // --- ISceneManager ---
    void StartLoadingNewScene(GameScene scene) override;
    void SceneLoadedEventHandler(const engine::Scene& scene, engine::LoadSceneMode mode) override;
    GameScene GetCurrentScene() const override { return currentGameScene; }

    // --- IManager ---
    bool IsInited() const override { return _isInited; }
    void SetIsInited(bool inited) override { _isInited = inited; }
    // Registers the loading, the choose-animal and the four animal scenes with their states.
    void Init() override;
    void Update() override {}
    void Deactivate() override {}

    // Raised for a loaded scene that asks for an interstitial (every GameScene but the
    // choose-animal scene); the publisher plug-in's facade shows it.
    engine::Event<> InterstitialRequested;
    // Raised with the music number of a loaded scene (its GameScene value); the sound
    // player plays it.
    engine::Event<int> MusicRequested;

    GameScene currentGameScene = GameScene::_0_MAIN_MENU;
    // Copy of currentGameScene readable without the registry.
    static GameScene me_currentGameScene;

  private:
    void AddScene(GameScene sceneType, std::shared_ptr<IAppState> state);
    std::shared_ptr<IAppState> StateFor(GameScene scene) const;
    // The scene cannot start (line says why): logged, told to the run, back to the waiting
    // room.
    void FailSceneStart(const std::string& line);
    // Installs the state converted from the host's startedScene.
    void InstallStartedSceneState();

    std::vector<std::pair<GameScene, std::shared_ptr<IAppState>>> _gameLevels;
    bool _isInited = false;
};

}  // namespace game::core
