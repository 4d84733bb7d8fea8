#pragma once
// A cotton swab (on each swab object "Tampon", children of "TamponBasket", beside its drag
// handler). Usable from the start. While a fresh swab touches the "Pus" (with PusComponent)
// in the COTTON phase, every physics step turns the swab a little yellower, restarts the period
// sound, reports TAMPON_ACTION and fades the pus by 0.007 while the swab soaks up 0.007:
// - the first swab is used once it has soaked up 0.4 (58 steps), or once swabs taken in
//   turn have drained the pus before any got there: celebration, the pus comes back to
//   alpha 0.7, the swab shows its "Used" image and the bin is called in;
// - a later swab is used when the pus is gone (100 steps from 0.7) or it has soaked up 1.02:
//   celebration, "Used" image, bin called in, the pus switched off.
// So however the swabs take turns, the pus gives at least 158 reports before it goes.
// A used swab that touches the "Bin" takes the bin's first free place for good (its collider
// and drag handle off, drawn at the place's layer - 16), flies there, reports TAMPON_ACTION
// on arrival and sends the bin away, unless another used swab still waits outside it.
//
// On start it records its own local position as its rest place (startPosition).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"
#include "game/tools/IOwnRestPosition.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::tools {

class TamponComponent : public engine::Component, public IOwnRestPosition {
  public:
    engine::Vector2 startPosition{};
    bool IsUsable = false;

    bool isUsed() const { return _ishealed; }
    float usage() const { return _usage; }

    engine::Vector3 RestPosition() const override {
        return engine::Vector3{startPosition.x, startPosition.y, 0};
    }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

  private:
    void React(engine::GameObject* pus);
    void ShowUsed();
    void IntoBin(engine::GameObject* bin);
    void MoveToBin(const core::TimerParameters& parameters);
    void StopMove();
    // A used swab of the same basket that is not in the bin.
    bool AnotherUsedSwabWaits() const;

    float _healRate = 0.007f;
    bool _ishealed = false;
    bool _inBin = false;
    float _usage = 0;
    engine::Ref<engine::SpriteRenderer> _selfImage;
    engine::Ref<engine::GameObject> _usedImage;
    engine::Ref<engine::GameObject> _binPoint;
    engine::Ref<engine::GameObject> _basket;
    engine::Vector3 _binScaleFactor{0.8f, 0.8f, 1};
};

}  // namespace game::tools
