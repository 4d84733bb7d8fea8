#pragma once
// The syringe's drag handle ("Syringe"): in hand the syringe is drawn at -8 with its plunger
// ("Stylus") at -9 and the medicine ("Medicine") at -10 behind it (the in-hand pose then turns
// it to 165 degrees). Let go, it turns to its rest angle of 180 degrees and its parts go back
// to the rest order, one and two below.

#include "engine/core/Object.h"
#include "game/tools/DragHandler.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class SyringeDragComponent : public DragHandler {
  public:
    void Init() override;
    void StartDrugAction() override;
    void EndDrugAction() override;
    void DrugingAction() override {}

  private:
    engine::Ref<engine::SpriteRenderer> _tool;
    engine::Ref<engine::SpriteRenderer> _medicine;
    engine::Ref<engine::SpriteRenderer> _stylus;
    engine::Vector3 _syringeAngle{0, 0, 170};
    engine::Vector3 _startAngle{0, 0, 180};
};

}  // namespace game::tools
