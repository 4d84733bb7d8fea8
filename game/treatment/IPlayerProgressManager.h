#pragma once
// The level's progress bar with the current step's tool icon and the tool reminder,
// registered under this interface.

#include "game/core/IManager.h"

namespace engine {
class GameObject;
}

namespace game::treatment {

class IPlayerProgressManager : public core::IManager {
  public:
    // One unit of work of the current step: the bar moves on.
    virtual void UpdateProgress() = 0;
    // The next step begins one second from now (a second call in that time replaces the
    // first).
    virtual void SetNextState() = 0;
    virtual void DeactivateListeners() = 0;
    // The tool the player has just picked up, or null when the player let go.
    virtual void SetTargetObject(engine::GameObject* obj) = 0;
    // The gameplay manager has completed a phase (the current step's work is done).
    virtual void PhaseCompleted() = 0;
    // The current step's tool is in the child's reach: the level has handed it over and its
    // work is not yet done. False in the opening, between steps and parts, and at the end.
    virtual bool ToolInPlay() const = 0;
    // The player can act with the step's tool in this frame: it is in play and one of its
    // tools can be taken or worked now (not gliding home, not busy with an action of its
    // own), or the step's work is done and one of its tools is still in the hand (the move
    // left is to let go). The level countdown counts only then.
    virtual bool ToolInReach() const = 0;
};

}  // namespace game::treatment
