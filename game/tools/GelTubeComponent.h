#pragma once
// The cream tube's nozzle ("ContactPoint", a child of "GelBottle"). While it touches a "Crack"
// in the COVERING_CREAM phase and the level has made it usable, the crack's cream ("Cream")
// grows by one unit of scale a second of contact. When it is full (x scale 1) the crack's box
// collider goes off, the cream's animator starts, the crack's hint outline hides and sound 28
// plays; one second later the collider comes back (the polisher works on it next), the level
// celebrates at the cream and CRACK_CREAMING is reported. A full cream no longer reacts.
//
// On start it records the tube's local position as its rest place.

#include "engine/core/Component.h"
#include "game/core/OnTimerHandler.h"

namespace game::tools {

class GelTubeComponent : public engine::Component {
  public:
    static constexpr const char* CREAM = "Cream";

    bool IsUsable = false;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

  private:
    // Parameters: the crack and its cream (GameObject Refs).
    void Success(const core::TimerParameters& parameters);
};

}  // namespace game::tools
