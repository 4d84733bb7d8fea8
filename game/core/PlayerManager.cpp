/*
 * Keeps the animal queue by drawing random numbers and rejecting repeats, and by moving a healed
 * animal from its place to the back.
 */
#include "game/core/PlayerManager.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game::core {

namespace {
constexpr size_t kAnimalCount = 4;
}

void PlayerManager::Init() {
    _animalsQueue.clear();
    RandomInset();
    _isInited = true;
}

// Erasing before appending keeps each animal in the queue once: healing 0 in 2, 0, 3, 1 gives 2,
// 3, 1, 0.
void PlayerManager::HealAnimal() {
    auto it = std::find(_animalsQueue.begin(), _animalsQueue.end(), animalToHeal);
    if (it != _animalsQueue.end()) _animalsQueue.erase(it);
    _animalsQueue.push_back(animalToHeal);
}

void PlayerManager::RandomizeQueue() {
    // Without this the queue is already full and RandomInset would draw nothing.
    _animalsQueue.clear();
    RandomInset();
}

void PlayerManager::RandomInset() {
    auto& random = engine::Random::Shared();
    while (_animalsQueue.size() < kAnimalCount) {
        auto animal = static_cast<AnimalTypes>(random.Range(0, static_cast<int>(kAnimalCount)));
        if (std::find(_animalsQueue.begin(), _animalsQueue.end(), animal) == _animalsQueue.end())
            _animalsQueue.push_back(animal);
    }
}

}  // namespace game::core
