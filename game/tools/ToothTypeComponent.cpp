#include "game/tools/ToothTypeComponent.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(ToothTypeComponent);

void ToothTypeComponent::Read(const engine::Settings& s) {
    ReadType(s, "typeOfTooth", typeOfTooth);
    s.Get("isTop", isTop);
    s.Get("numberOfTooth", numberOfTooth);
}

bool ToothTypeComponent::ReadType(const engine::Settings& s, const char* key, TypeOfTooth& out) {
    if (!s.Has(key)) return false;
    std::string name;
    int number = -1;
    if (s.Child(key).IsString()) {
        s.Get(key, name);
        if (name == "FRONT") number = 0;
        if (name == "BACK") number = 1;
        if (name == "FANG") number = 2;
        if (number < 0) s.Fail("unknown tooth kind \"" + name + "\" (FRONT, BACK or FANG)", key);
    } else {
        s.Get(key, number);
        if (number < 0 || number > 2) s.Fail("tooth kind must be 0, 1 or 2", key);
    }
    out = static_cast<TypeOfTooth>(number);
    return true;
}

}  // namespace game::tools
