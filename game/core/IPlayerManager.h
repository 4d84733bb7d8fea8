#pragma once
// The player's last choice of patient and the queue of the four animals, in which a healed
// animal moves to the back.

#include <vector>

#include "game/treatment/Enumerators.h"

namespace game::core {

class IPlayerManager {
  public:
    using AnimalTypes = treatment::Enumerators::AnimalTypes;
    virtual ~IPlayerManager() = default;
    // Moves the animal chosen last to the end of the queue.
    virtual void HealAnimal() = 0;
    // The queue itself (not a copy).
    virtual std::vector<AnimalTypes>& GetAnimals() = 0;
    // Refills the queue in a new random order.
    virtual void RandomizeQueue() = 0;
    virtual void ChooseAnimal(AnimalTypes type) = 0;
};

}  // namespace game::core
