#include "game/treatment/EyeController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/treatment/PupilsController.h"

namespace game::treatment {

namespace {
engine::GameObject* Part(engine::Transform* eyes, const char* path) {
    engine::Transform* t = eyes->Find(path);
    if (!t) throw engine::MissingObject(eyes->gameObject()->name() + "/" + path);
    return t->gameObject();
}

PupilsController* Pupil(engine::Transform* eyes, const char* path) {
    auto* pupil = Part(eyes, path)->GetComponent<PupilsController>();
    if (!pupil) throw engine::MissingObject(std::string("PupilsController on ") + path);
    return pupil;
}
}  // namespace

EyeController::EyeController(engine::Transform* eyes) {
    if (!eyes) throw engine::MissingObject("Eyes");
    _closeEyes = Part(eyes, "Closed");
    _closeEyes->SetActive(false);
    _openEyes = Part(eyes, "Opened");
    _pupilLeft = Pupil(eyes, "Opened/LeftEye/Pupil");
    _pupilRight = Pupil(eyes, "Opened/RightEye/Pupil");
}

void EyeController::SetPupilsTarget(engine::GameObject* obj) {
    if (auto* left = _pupilLeft.get()) left->SetTarget(obj);
    if (auto* right = _pupilRight.get()) right->SetTarget(obj);
}

}  // namespace game::treatment
