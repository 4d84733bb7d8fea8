#pragma once
// The page manager of the crocodile level, installed by CrocodileGameState: its one page is the
// class registered as "CrocodileGamepage".

#include "game/core/BaseUIManager.h"

namespace game::core {

class CrocodileUIManager : public BaseUIManager {
  protected:
    void AddPages() override;
};

}  // namespace game::core
