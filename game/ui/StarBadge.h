#pragma once
// A healed patient's star badge on its seat in the waiting room: as many small stars as the
// best end panel the animal has had (PatientRecords, 1 to 3), centred on a plaque; a patient
// never healed shows no badge. The badge has no collider, so a press on it reaches the
// animal, and it sits low on the seat, away from the rewarded-ad badge at the top.
//
// Scene file: { "type": "StarBadge", "animal": "GIPPO", "plaque": "Plaque",
//               "stars": ["Star1", "Star2", "Star3"] }  (paths below this object)

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/treatment/Enumerators.h"

namespace engine {
class GameObject;
}

namespace game::ui {

class StarBadge : public engine::Component {
  public:
    using AnimalTypes = treatment::Enumerators::AnimalTypes;
    static constexpr float STAR_SPACING = 0.56f;  // scene units between two stars' centres

    // Shows the stored best stars (called when the badge starts).
    void Refresh();
    // The stars shown now (0 when the badge is hidden).
    int shown() const { return _shown; }

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;

    AnimalTypes animal = AnimalTypes::CROCODILE;

  private:
    std::string _plaquePath = "Plaque";
    std::vector<std::string> _starPaths{"Star1", "Star2", "Star3"};
    engine::Ref<engine::GameObject> _plaque;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    int _shown = 0;
};

}  // namespace game::ui
