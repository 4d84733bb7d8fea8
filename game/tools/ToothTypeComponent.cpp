/*
 * Fills in a tooth's kind, row and place from its scene settings.
 */
#include "game/tools/ToothTypeComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(ToothTypeComponent);

void ToothTypeComponent::Read(const engine::Settings& s) {
    int type = static_cast<int>(typeOfTooth);
    // The range test guards the cast: only 0, 1 and 2 become a kind.
    if (s.Get("typeOfTooth", type) && type >= 0 && type <= 2)
        typeOfTooth = static_cast<TypeOfTooth>(type);
    s.Get("isTop", isTop);
    s.Get("numberOfTooth", numberOfTooth);
}

}  // namespace game::tools
