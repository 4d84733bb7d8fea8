#pragma once
// The treatment page as tools, managers and buttons see it. Every animal's page implements
// it; the current page of the scene's UI manager is reached as this interface.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game::treatment {

class IGamepageFunctionality {
  public:
    virtual ~IGamepageFunctionality() = default;
    // true: the bin slides in (something is on its way to it); false: it slides out.
    virtual void BinControll(bool value) = 0;
    // The eyes follow obj (null: they stop) and the progress manager learns the tool in hand.
    virtual void SetPupilsTarget(engine::GameObject* obj) = 0;
    virtual void PlayerProgressUpdated(int value) = 0;
    // A tool came home (or a manager closed a step); the level ends its current part only
    // when the ready flag is set.
    virtual void PhaseEnded(int phaseNum) = 0;
    virtual void SetReadyToChangeState(bool value) = 0;
    // The progress bar's new step needs the tool named toolPhase ("" for none).
    virtual void SetToolUsage(std::string_view toolPhase) = 0;
    // Celebration of one successful action at animPos.
    virtual void PlayEffect(engine::Vector3 animPos) = 0;
    virtual void PlayLevelFinishedEffect() = 0;
    virtual void PlayVolleyEffect() = 0;
    virtual void StartBalloonEffect() = 0;
};

}  // namespace game::treatment
