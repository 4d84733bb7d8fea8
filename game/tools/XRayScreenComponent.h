#pragma once
// The x-ray screen's sensor (on a child of "XrayScreen"). In the RENTGEN phase, touching
// anything starts a 0.5 s dwell with sound 34 (leaving starts it over); once the dwell is
// complete the screen stops following the finger, its animator plays "PlayAnim", and 2 s
// later the scan is reported (PHLUS_SCAN). A screen scans once.
//
// On start it records the screen's local position as its rest place.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"
#include "game/tools/IToolAtWork.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game::tools {

class XRayScreenComponent : public engine::Component, public IToolAtWork {
  public:
    engine::Ref<engine::Animator> anim;

    bool isUsed() const { return _isUsed; }
    // --- IToolAtWork: scanning, held or let go, until the scan is reported ---
    bool AtWork() const override { return _isUsed && !_scanned; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    // Timer: the touched object (GameObject Ref).
    void ScanEnd(const core::TimerParameters& parameters);

    engine::Ref<engine::GameObject> _tool;
    bool _isUsed = false;
    bool _scanned = false;
    float _currentTime = 0;
    float _targetTime = 0.5f;
    bool _canBeUsed = false;
    bool _isTargeted = false;
};

}  // namespace game::tools
