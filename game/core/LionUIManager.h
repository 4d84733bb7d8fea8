#pragma once
// The page manager of the lion level, installed by LionGameState: its one page is the
// class registered as "LionGamepage".

#include "game/core/BaseUIManager.h"

namespace game::core {

class LionUIManager : public BaseUIManager {
  protected:
    void AddPages() override;
};

}  // namespace game::core
