#pragma once
// The close-up patient ("LargeCharacter" under the level root "Game"): its body, its eyes
// (which follow the tool in hand) and, for the hippo, the lion and the gorilla, its mouth.
// Each animal's controller finds its parts in Init; the level's gameplay controller owns it.

#include <memory>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::treatment {

class EyeController;
class HeadComponent;
class MouthController;

class BaseAnimalController {
  public:
    BaseAnimalController();
    virtual ~BaseAnimalController();

    // Finds the parts under root's "LargeCharacter"; nothing in the base.
    virtual void Init(engine::Transform* root);
    // Extra motions of the character; none in any animal.
    virtual void AddMotion() {}

    // The eyes stop following (the level's end, the back button).
    void DeactivateListeners();
    void SetTargetForPupils(engine::GameObject* obj);

    EyeController* eyeController() const { return _eyeController.get(); }
    MouthController* mouthController() const { return _mouthController.get(); }
    engine::Transform* body() const { return _body; }

  protected:
    // "Body" and "Head/Eyes" (and "Head/Mouth" when withMouth) under root's "LargeCharacter";
    // engine::MissingObject for a missing part.
    void FindParts(engine::Transform* root, bool withMouth);

    engine::Transform* _body = nullptr;  // lives as long as the level's scene
    std::unique_ptr<EyeController> _eyeController;
    std::unique_ptr<MouthController> _mouthController;
    engine::Ref<HeadComponent> _headComponent;
};

}  // namespace game::treatment
