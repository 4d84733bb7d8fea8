/*
 * Prepares the patient in two steps: finding parts, then adding motion.
 */
#include "game/treatment/LionController.h"

namespace game::treatment {

void LionController::Init(engine::Transform* root) {
    FindParts(root, true);
    AddMotion();
}

}  // namespace game::treatment
