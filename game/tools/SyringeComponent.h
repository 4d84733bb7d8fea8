#pragma once
// The syringe's needle (on child "SyringePointer" of "Syringe"). Works only while the level
// has made it usable and the phase is INJECTION.
//
// - On the hippo's "InjectTarget": after resting 0.5 s on it (the dwell; leaving any collider
//   starts it over), each physics step reports SYRINGE, lowers the medicine ("Medicine", height
//   scale) by 0.05 and raises the plunger ("Stylus") by 0.055 while it is below -1.1. The step
//   that leaves at most 0.1 empties it: celebration, empty, SYRINGE once more (19 reports for a
//   full syringe).
// - On a lion "Target" (with TargetHP): after the dwell each step is a hit of 25 points,
//   reporting SYRINGE; 16 hits empty a full syringe, and the next step finishes the target
//   (celebration, switched off, SYRINGE). Sound 24 squirts 0.08 s into the contact.
// - On the "Bin": the syringe drops into the bin's "HolderPoint" for good (its collider and
//   drag handle off, its rest place (0, 0, 0)), flies there and reports SYRINGE on arrival;
//   the bin then leaves.
// An empty syringe does nothing on a target until the medicine bottle has refilled it
// (RefillSyringe, a 0.01 s timer until the medicine is full again).
//
// On start it records the syringe's local position as its rest place.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"

namespace engine {
class GameObject;
}

namespace game::tools {

class DragHandler;

class SyringeComponent : public engine::Component {
  public:
    static constexpr float _medicineHealStep = 0.05f;
    static constexpr float _stylusHealStep = 0.055f;

    bool IsUsable = false;
    bool isEmpty = false;

    // Fills the syringe again, a little every frame, until the medicine is full.
    void RefillSyringe();
    // The medicine's height scale (1 when full).
    float MedicineLevel() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    void OnInjectTarget(engine::GameObject* target);
    void OnLionTarget(engine::GameObject* target);
    void IntoBin(engine::GameObject* bin);
    void AdvanceSquirt();
    void ResetDwell();
    void MoveToBin(const core::TimerParameters& parameters);
    void RefillStep(const core::TimerParameters& parameters);

    engine::Ref<engine::GameObject> _medicine;
    engine::Ref<engine::GameObject> _stylus;
    engine::Ref<engine::GameObject> _parent;
    engine::Ref<engine::GameObject> _binPoint;
    engine::Ref<DragHandler> _drag;
    engine::Vector3 _binScaleFactor{0.8f, 0.8f, 1};
    float _currentTime = 0;
    float _targetTime = 0.5f;
    bool _canBeUsed = false;
    bool _isTargeted = false;
    bool _inBin = false;
    float m_isSpriczSound = -1;
};

}  // namespace game::tools
