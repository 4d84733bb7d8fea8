#pragma once
// Which tooth a scene object stands for: its kind, its row (isTop) and its place in the row
// (numberOfTooth). A gap in the lion's jaw ("NewTeeth") takes a new tooth only of its kind; a
// bracket place of the gorilla ("BracketHolder") tells the braces its row and tooth.
//
// Authored as { "typeOfTooth": "FANG", "isTop": true, "numberOfTooth": 1 }; the kind may also
// be given by its number (FRONT 0, BACK 1, FANG 2).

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

    // Reads a tooth kind under key, by name or number; a name or number that is no kind fails
    // with the file and path. False when the key is absent.
    static bool ReadType(const engine::Settings& s, const char* key, TypeOfTooth& out);
};

}  // namespace game::tools
