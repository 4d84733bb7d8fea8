#pragma once
// One work-spot highlight: a green glow on a sprite whose alpha pulses as
// |sin(89 degrees x game time in seconds)| (period ~2.02 s) while its object stays active.
//
// Scene files: { "type": "C_OutSide", "mh_spRen": "Glow" } (path of the object with the
// sprite, below this object; the object's own sprite when left out).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game::ui {

class C_OutSide : public engine::Component {
  public:
    static constexpr float PULSE_DEGREES_PER_SECOND = 89.0f;

    // Starts the pulse, only when the object is active (a running pulse is restarted).
    void f_Show();
    // Colour (0, 1, 0, 0) and the pulse stops.
    void f_Hide();
    // The pulse routine is running.
    bool isPulsing() const;

    engine::Ref<engine::SpriteRenderer> mh_spRen;

    void Read(const engine::Settings& s) override;
    void Awake() override;

  private:
    engine::Routine Pulse();

    std::string _spritePath;
    engine::RoutineHandle _pulse;
};

}  // namespace game::ui
