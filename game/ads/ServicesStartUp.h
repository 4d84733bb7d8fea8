#pragma once
// Starts the monetisation services from the first scene: on creation it asks the start-up
// object to begin (SDKManager::Instance()->Init(), which restores the remove-ads flag and
// creates the analytics, ad and purchase managers). This is the loading screen's first step;
// the main menu carries it while it is the first scene of the game.

#include "engine/core/Component.h"

namespace game::ads {

class ServicesStartUp : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game::ads
