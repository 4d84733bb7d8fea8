/*
 * Prepares the patient by finding its parts, without a motion step.
 */
#include "game/treatment/CrocodileController.h"

namespace game::treatment {

void CrocodileController::Init(engine::Transform* root) {
    FindParts(root, false);
}

}  // namespace game::treatment
