#pragma once
// Created with the registry and kept for the whole run: the queue and the last choice
// survive scene loads. Init fills the queue with the four animals in a uniformly random
// order drawn from the shared random source.

#include <vector>

#include "game/core/IManager.h"
#include "game/core/IPlayerManager.h"

namespace game::core {

class PlayerManager : public IManager, public IPlayerManager {
  public:
    // --- IPlayerManager ---
    void HealAnimal() override;
    std::vector<AnimalTypes>& GetAnimals() override { return _animalsQueue; }
    void RandomizeQueue() override;
    void ChooseAnimal(AnimalTypes type) override { animalToHeal = type; }

    // --- IManager ---
    bool IsInited() const override { return _isInited; }
    void SetIsInited(bool inited) override { _isInited = inited; }
    void Init() override;
    void Update() override {}
    void Deactivate() override {}

    // The animal chosen last; the crocodile until a choice is made.
    AnimalTypes animalToHeal = AnimalTypes::CROCODILE;

  private:
    // Draws animals 0..3 until each of the four is in the queue once.
    void RandomInset();

    std::vector<AnimalTypes> _animalsQueue;
    bool _isInited = false;
};

}  // namespace game::core
