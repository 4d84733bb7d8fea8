#pragma once
// The page manager of the hippo level, installed by GippoGameState: its one page is the
// class registered as "GippoGamepage".

#include "game/core/BaseUIManager.h"

namespace game::core {

class GippoUIManager : public BaseUIManager {
  protected:
    void AddPages() override;
};

}  // namespace game::core
