#pragma once
// The page manager of the gorilla level, installed by GorillaGameState: its one page is the
// class registered as "GorillaGamepage".

#include "game/core/BaseUIManager.h"

namespace game::core {

class GorillaUIManager : public BaseUIManager {
  protected:
    void AddPages() override;
};

}  // namespace game::core
