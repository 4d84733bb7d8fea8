#pragma once
// The close-up patient's eyes: the open eyes with a pupil each (each pupil carries a
// PupilsController) and the closed eyes, switched off when the controller is made.
//
// Under the eyes object: "Closed", "Opened", "Opened/LeftEye/Pupil", "Opened/RightEye/Pupil".
// A missing object or pupil component is engine::MissingObject.

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::treatment {

class PupilsController;

class EyeController {
  public:
    static constexpr const char* PLAY_ANIMATION = "Play";

    explicit EyeController(engine::Transform* eyes);

    // Both pupils follow obj (null: they return to the centre).
    void SetPupilsTarget(engine::GameObject* obj);
    void Deactivate() { SetPupilsTarget(nullptr); }

    PupilsController* pupilLeft() const { return _pupilLeft.get(); }
    PupilsController* pupilRight() const { return _pupilRight.get(); }

  private:
    engine::Ref<engine::GameObject> _closeEyes;
    engine::Ref<engine::GameObject> _openEyes;
    engine::Ref<PupilsController> _pupilLeft;
    engine::Ref<PupilsController> _pupilRight;
};

}  // namespace game::treatment
