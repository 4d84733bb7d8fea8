/*
 * Holds the patient's close-up parts and passes eye and mouth requests on to them. FindParts fills
 * the parts in; until then the pointers are null, so the forwarding methods check each one and do
 * nothing.
 */
#include "game/treatment/BaseAnimalController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/core/Transform.h"
#include "game/treatment/EyeController.h"
#include "game/treatment/HeadComponent.h"
#include "game/treatment/MouthController.h"

namespace game::treatment {

namespace {
engine::Transform* Need(engine::Transform* parent, const char* path) {
    return engine::Require(parent, path)->transform();
}
}  // namespace

// Defined here because the unique_ptr members need EyeController and MouthController as complete
// types, which the header only declares.
BaseAnimalController::BaseAnimalController() = default;
BaseAnimalController::~BaseAnimalController() = default;

void BaseAnimalController::Init(engine::Transform*) {}

void BaseAnimalController::DeactivateListeners() {
    if (_eyeController) _eyeController->Deactivate();
    // Null for an animal whose FindParts call had withMouth false.
    if (_mouthController) _mouthController->Deactivate();
    if (auto* head = _headComponent.get()) head->Deactivate();
}

void BaseAnimalController::SetTargetForPupils(engine::GameObject* obj) {
    if (_eyeController) _eyeController->SetPupilsTarget(obj);
}

void BaseAnimalController::FindParts(engine::Transform* root, bool withMouth) {
    // Each missing part throws, so a later part is not looked up and its member keeps its earlier
    // value.
    if (!root) throw engine::MissingObject("Game");
    engine::Transform* character = Need(root, "LargeCharacter");
    _body = Need(character, "Body");
    _eyeController = std::make_unique<EyeController>(Need(character, "Head/Eyes"));
    if (withMouth)
        _mouthController = std::make_unique<MouthController>(Need(character, "Head/Mouth"));
}

}  // namespace game::treatment
