#pragma once
// Loads scenes by enum value and, when a scene has loaded, installs its application state.

#include "engine/core/Scene.h"
#include "game/treatment/Enumerators.h"

namespace game::core {

class ISceneManager {
  public:
    using GameScene = treatment::Enumerators::GameScene;
    virtual ~ISceneManager() = default;
    // Asks the engine to replace the current scene with the one named after `scene`; the
    // scene-loaded notice follows.
    virtual void StartLoadingNewScene(GameScene scene) = 0;
    // Called by the host every time a scene has finished loading.
    virtual void SceneLoadedEventHandler(const engine::Scene& scene,
                                         engine::LoadSceneMode mode) = 0;
    // The scene of the last loaded notice whose name was a GameScene.
    virtual GameScene GetCurrentScene() const = 0;
};

}  // namespace game::core
