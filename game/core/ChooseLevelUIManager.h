#pragma once
// The page manager of the choose-animal scene, installed by ChooseGameState: its one page is the
// class registered as "ChooseGamePage".

#include "game/core/BaseUIManager.h"

namespace game::core {

class ChooseLevelUIManager : public BaseUIManager {
  protected:
    void AddPages() override;
};

}  // namespace game::core
