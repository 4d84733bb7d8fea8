/*
 * Turns an animal's stored best result into a row of visible stars. Read takes the animal and the
 * paths, Awake resolves the paths to objects, and Start calls Refresh, which reads the record
 * once; a later change shows only after another Refresh.
 */
#include "game/ui/StarBadge.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "game/services/PatientRecords.h"
#include "game/ui/ChooseButtonComponent.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(StarBadge);

void StarBadge::Read(const engine::Settings& s) {
    std::string name;
    // Without an "animal" setting the default stays; a name that matches none of the four keys is
    // reported as a failure.
    if (s.Get("animal", name)) {
        bool found = false;
        for (AnimalTypes type :
             {AnimalTypes::CROCODILE, AnimalTypes::LION, AnimalTypes::GIPPO, AnimalTypes::GORILLA})
            if (name == ChooseButtonComponent::KeyOf(type)) {
                animal = type;
                found = true;
            }
        if (!found) s.Fail("unknown animal \"" + name + "\"", "animal");
    }
    s.Get("plaque", _plaquePath);
    s.Get("stars", _starPaths);
}

void StarBadge::Awake() {
    _plaque = ObjectPath::Require(this, _plaquePath);
    _stars.clear();
    for (const std::string& path : _starPaths) _stars.emplace_back(ObjectPath::Require(this, path));
}

void StarBadge::Start() {
    Refresh();
}

void StarBadge::Refresh() {
    _shown = services::PatientRecords::BestStars(animal);
    if (engine::GameObject* plaque = _plaque.get()) plaque->SetActive(_shown > 0);
    // The earned stars sit side by side, centred on the plaque.
    const float first = -STAR_SPACING * static_cast<float>(_shown - 1) / 2;
    for (size_t i = 0; i < _stars.size(); ++i) {
        engine::GameObject* star = _stars[i].get();
        if (!star) continue;
        const bool on = static_cast<int>(i) < _shown;
        star->SetActive(on);
        if (!on) continue;
        engine::Vector3 p = star->transform()->localPosition();
        // Only x is replaced, so the height and depth set in the scene stay. Three stars stand at
        // -0.56, 0 and 0.56, two at -0.28 and 0.28.
        p.x = first + STAR_SPACING * static_cast<float>(i);
        star->transform()->SetLocalPosition(p);
    }
}

}  // namespace game::ui
