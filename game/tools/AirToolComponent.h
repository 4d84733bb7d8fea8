#pragma once
// The air nozzle ("AirTool", a child of the drag handle "AirToolDragger" inside
// "WaterAndAirTool"). It remembers the air point ("AirPoint") it touches in the AIR or WATER
// phase. Let go there (ToolActivation, from the handle) with the level's leave, it moves under
// the air point, keeping its place on screen, and seats itself: on a repeating 0.01 s timer
// (at most one step a frame) it moves toward the point at 3 units a second; within 0.1
// in x and y it celebrates, switches its box collider off, is drawn at -33 with its wire, blows
// air ("AirEffect", drawn at -22), takes scale 1, reports AIR_TOOL and switches itself off. It
// stays in the mouth for good; the handle glides home without it.
//
// On start it records the handle's local position as the handle's rest place and switches
// its air effect off.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/OnTimerHandler.h"
#include "game/tools/IAirToolActivation.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game::tools {

class AirToolComponent : public engine::Component, public IAirToolActivation {
  public:
    static constexpr const char* EFFECT = "AirEffect";

    bool IsUsable = false;
    // The air point in contact, or none.
    engine::Ref<engine::Collider2D> colliderCache;

    bool HasTouchedPoint() const override;
    void ToolActivation() override;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    bool seated() const { return _seated; }

  private:
    void SetAirTool(const core::TimerParameters&);
    void StopSeating();

    engine::Ref<engine::GameObject> _airEffect;
    engine::Ref<engine::GameObject> _airPoint;
    uint64_t _lastStepFrame = 0;
    float _lastStepTime = -1;
    bool _seating = false;
    bool _seated = false;
};

}  // namespace game::tools
