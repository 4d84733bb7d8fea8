#pragma once
// The waiting room's memory of the patients a child has healed: per animal, the most stars
// an end panel has shown for it, kept as a stored preference ("stars_CROCODILE",
// "stars_LION", "stars_GIPPO", "stars_GORILLA"; 1 to 3). A patient never healed has no key
// and counts 0 stars. Written at once, so a killed game keeps it.

#include "game/treatment/Enumerators.h"

namespace game::services {

class PatientRecords {
  public:
    using AnimalTypes = treatment::Enumerators::AnimalTypes;
    using GameScene = treatment::Enumerators::GameScene;

    // "stars_" followed by the animal's name.
    static const char* KeyOf(AnimalTypes animal);
    // The animal treated in a level scene; none for a scene without a patient.
    static bool AnimalOf(GameScene scene, AnimalTypes& animal);

    // The best stars shown for the animal (0 when never healed), clamped to 0..3.
    static int BestStars(AnimalTypes animal);
    // An end panel showed `stars` for the animal: kept when better than the stored best.
    static void RecordStars(AnimalTypes animal, int stars);
};

}  // namespace game::services
