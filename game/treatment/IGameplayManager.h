#pragma once
// The level's score keeper, registered under this interface: every tool reports each unit of
// its work here, and tools work only while the current phase is their own.

#include "game/core/IManager.h"
#include "game/treatment/Enumerators.h"

namespace game::treatment {

class IGameplayManager : public core::IManager {
  public:
    // The phase the treatment is in now (the first phase before Init).
    virtual Enumerators::GamePhases GetCurrentGameState() const = 0;
    // One unit of work of this kind.
    virtual void UpdatePlayerProgress(Enumerators::TypeOfDisease type) = 0;
};

}  // namespace game::treatment
