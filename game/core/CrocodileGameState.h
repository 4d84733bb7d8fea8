#pragma once
// Installs the crocodile level's managers, in this order: progress manager, UI manager (which
// builds the level's page), gameplay manager (which finds that page). The progress and
// gameplay managers are the level's own classes, made by their registered names.

#include "game/core/IAppState.h"

namespace game::core {

class CrocodileGameState : public IAppState {
  public:
    void SetState() override;
    const char* Name() const override { return "CrocodileGameState"; }
};

}  // namespace game::core
