/*
 * Prepares the patient: finds its parts first, then adds motion.
 */
#include "game/treatment/GippoController.h"

namespace game::treatment {

void GippoController::Init(engine::Transform* root) {
    FindParts(root, true);
    AddMotion();
}

}  // namespace game::treatment
