#pragma once
// The choose-animal page as the animals' choice objects see it: a choice of an animal made by
// tapping a scene object.

#include "game/treatment/Enumerators.h"

namespace engine {
class GameObject;
}

namespace game::ui {

class IChooseGamePage {
  public:
    using AnimalTypes = treatment::Enumerators::AnimalTypes;
    virtual ~IChooseGamePage() = default;
    virtual void ButtonClickHandler(AnimalTypes type, engine::GameObject* button) = 0;
};

}  // namespace game::ui
