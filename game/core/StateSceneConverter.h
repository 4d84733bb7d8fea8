#pragma once
// Makes the application state of a scene: none for the loading scene, the choose-animal and
// animal states for their scenes, and the main menu's state for every other value.

#include <memory>

#include "game/core/IAppState.h"
#include "game/treatment/Enumerators.h"

namespace game::core {

class StateSceneConverter {
  public:
    static std::shared_ptr<IAppState> ConvertSceneToState(treatment::Enumerators::GameScene scene);
};

}  // namespace game::core
