#pragma once
// The waiting room's list of animals' choice objects, on an object tagged "qw"; the page
// shows them all (f_Show) once the screen has faded up.
//
// Scene file: { "type": "C_AnimalSelected", "mmh_animals": ["/Game/.../GippoChoice", ...] }
// (paths of objects holding a ChooseButtonComponent, below this object or from the roots).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::ui {

class ChooseButtonComponent;

class C_AnimalSelected : public engine::Component {
  public:
    static constexpr const char* TAG = "qw";

    // f_Show on every listed choice object, in order.
    void f_Show();

    void Awake() override;
    void Read(const engine::Settings& s) override;

    std::vector<engine::Ref<ChooseButtonComponent>> mmh_animals;

  private:
    std::vector<std::string> _paths;
};

}  // namespace game::ui
