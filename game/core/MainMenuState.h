#pragma once
// Installs the menu scene's UI manager only; the other per-scene managers stay registered.

#include "game/core/IAppState.h"

namespace game::core {

class MainMenuState : public IAppState {
  public:
    void SetState() override;
    const char* Name() const override { return "MainMenuState"; }
};

}  // namespace game::core
