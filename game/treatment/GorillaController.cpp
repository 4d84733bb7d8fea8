/*
 * Prepares the patient by finding its parts before adding motion.
 */
#include "game/treatment/GorillaController.h"

namespace game::treatment {

void GorillaController::Init(engine::Transform* root) {
    FindParts(root, true);
    AddMotion();
}

}  // namespace game::treatment
