#pragma once
// Which tooth a scene object stands for: its kind, its row (isTop) and its place in the row
// (numberOfTooth). The implant gaps read the kind; the gorilla's bracket places read the row
// and the place (0 to 5, left to right).
//
// Scene files: { "type": "ToothTypeComponent", "typeOfTooth": 0, "isTop": true,
// "numberOfTooth": 1 } (typeOfTooth: 0 front, 1 back, 2 fang).

#include "engine/core/Component.h"
#include "game/treatment/Enumerators.h"

namespace game::tools {

class ToothTypeComponent : public engine::Component {
  public:
    using TypeOfTooth = treatment::Enumerators::TypeOfTooth;

    TypeOfTooth typeOfTooth = TypeOfTooth::FRONT;
    bool isTop = true;
    int numberOfTooth = 1;

    void Read(const engine::Settings& s) override;
};

}  // namespace game::tools
