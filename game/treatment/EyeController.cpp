/*
 * Looks up the open eyes, closed eyes and both pupils once, at construction, and afterwards passes
 * every new target to the two pupils together.
 */
#include "game/treatment/EyeController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/core/Transform.h"
#include "game/treatment/PupilsController.h"

namespace game::treatment {

namespace {}  // namespace

EyeController::EyeController(engine::Transform* eyes) {
    if (!eyes) throw engine::MissingObject("Eyes");
    // Require's paths are relative to the eyes object, so renaming a child in the scene makes
    // construction fail.
    _closeEyes = engine::Require(eyes, "Closed");
    _closeEyes->SetActive(false);
    _openEyes = engine::Require(eyes, "Opened");
    _pupilLeft = engine::Require<PupilsController>(eyes, "Opened/LeftEye/Pupil");
    _pupilRight = engine::Require<PupilsController>(eyes, "Opened/RightEye/Pupil");
}

void EyeController::SetPupilsTarget(engine::GameObject* obj) {
    // Each pupil is tested separately, so losing one does not stop the other.
    if (auto* left = _pupilLeft.get()) left->SetTarget(obj);
    if (auto* right = _pupilRight.get()) right->SetTarget(obj);
}

}  // namespace game::treatment
