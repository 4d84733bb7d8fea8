#pragma once
// The loading scene's state: installs a UI manager without pages, so no page of another scene
// runs while the loading screen starts the services. The loading screen runs by itself.

#include "game/core/IAppState.h"

namespace game::core {

class LoadingState : public IAppState {
  public:
    void SetState() override;
    const char* Name() const override { return "LoadingState"; }
};

}  // namespace game::core
