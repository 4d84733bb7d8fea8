#pragma once
// The page manager of the main menu, installed by MainMenuState: its one page is the
// class registered as "MainMenuPage".

#include "game/core/BaseUIManager.h"

namespace game::core {

class MainMenuUIManager : public BaseUIManager {
  protected:
    void AddPages() override;
};

}  // namespace game::core
