#pragma once
// The page manager of the loading scene, installed by LoadingState: it has no page (the
// loading screen is a scene component that runs by itself), so its Update does nothing.

#include "game/core/BaseUIManager.h"

namespace game::core {

class LoadingUIManager : public BaseUIManager {
  protected:
    void AddPages() override;
};

}  // namespace game::core
