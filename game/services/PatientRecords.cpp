/*
 * Stores the best star count per animal in the player preferences and maps level scenes to
 * animals. RecordStars reads through BestStars before writing, so a stored record only rises.
 */
#include "game/services/PatientRecords.h"

#include <algorithm>

#include "engine/prefs/PrefsStore.h"

namespace game::services {

namespace {
constexpr int kMostStars = 3;
}

const char* PatientRecords::KeyOf(AnimalTypes animal) {
    switch (animal) {
        case AnimalTypes::CROCODILE:
            return "stars_CROCODILE";
        case AnimalTypes::LION:
            return "stars_LION";
        case AnimalTypes::GIPPO:
            return "stars_GIPPO";
        case AnimalTypes::GORILLA:
            return "stars_GORILLA";
    }
    // Keeps the result non-null for a value outside the cases above.
    return "stars_CROCODILE";
}

// On false, animal is left untouched, so callers must check the result before using it.
bool PatientRecords::AnimalOf(GameScene scene, AnimalTypes& animal) {
    switch (scene) {
        case GameScene::CROCODILE_SCENE:
            animal = AnimalTypes::CROCODILE;
            return true;
        case GameScene::LION_SCENE:
            animal = AnimalTypes::LION;
            return true;
        case GameScene::HIPPO_SCENE:
            animal = AnimalTypes::GIPPO;
            return true;
        case GameScene::GORILLA_SCENE:
            animal = AnimalTypes::GORILLA;
            return true;
        default:
            return false;
    }
}

int PatientRecords::BestStars(AnimalTypes animal) {
    return std::clamp(engine::PlayerPrefs::GetInt(KeyOf(animal), 0), 0, kMostStars);
}

void PatientRecords::RecordStars(AnimalTypes animal, int stars) {
    stars = std::clamp(stars, 0, kMostStars);
    // With 2 stored, a new 2 or 1 writes nothing, while 5 is clamped to 3 and saved.
    if (stars <= BestStars(animal)) return;
    engine::PlayerPrefs::SetInt(KeyOf(animal), stars);
    engine::PlayerPrefs::Save();
}

}  // namespace game::services
