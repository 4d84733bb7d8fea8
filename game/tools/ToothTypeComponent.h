#pragma once
// A gap in the lion's jaw ("NewTeeth") that takes a new tooth: which kind of tooth fits it, on
// which jaw it sits and its number there. Only the kind is read by the game: a new tooth snaps
// in only where the kinds match.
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
