/*
 * Turns the paths stored by Read into button references in Awake, so that f_Show can later walk
 * them in the same order; before Awake the list is empty and f_Show does nothing.
 */
#include "game/ui/C_AnimalSelected.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/ui/ChooseButtonComponent.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(C_AnimalSelected);

void C_AnimalSelected::Read(const engine::Settings& s) {
    s.Get("mmh_animals", _paths);
}

void C_AnimalSelected::Awake() {
    for (const std::string& path : _paths) {
        engine::GameObject* go = ObjectPath::Require(this, path);
        auto* button = go->GetComponent<ChooseButtonComponent>();
        // Fails at load with the object's path, rather than leaving a silent gap in the list.
        if (!button) throw engine::MissingObject(go->path() + " has no ChooseButtonComponent");
        mmh_animals.emplace_back(button);
    }
}

void C_AnimalSelected::f_Show() {
    for (auto& animal : mmh_animals)
        if (animal) animal->f_Show();
}

}  // namespace game::ui
