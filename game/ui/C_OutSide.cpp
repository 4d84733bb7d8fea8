/*
 * Drives the alpha of a green sprite from a routine that runs once per frame. Waking finds the
 * sprite, f_Show starts the routine, and it ends through f_Hide or when the object becomes
 * inactive.
 */
#include "game/ui/C_OutSide.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/media/SpriteRenderer.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(C_OutSide);

void C_OutSide::Read(const engine::Settings& s) {
    s.Get("mh_spRen", _spritePath);
}

void C_OutSide::Awake() {
    engine::GameObject* holder =
        _spritePath.empty() ? gameObject() : ObjectPath::Require(this, _spritePath);
    // A sprite assigned beforehand is kept. Only a path that was given and leads to no sprite is
    // an error.
    if (!mh_spRen) mh_spRen = holder->GetComponent<engine::SpriteRenderer>();
    if (!_spritePath.empty() && !mh_spRen)
        throw engine::MissingObject(engine::Str("no sprite on ", _spritePath));
}

void C_OutSide::f_Show() {
    if (!gameObject()->activeInHierarchy()) return;
    // Stopping the old routine first keeps two pulses from writing the same colour.
    StopRoutine(_pulse);
    _pulse = StartRoutine(Pulse());
}

void C_OutSide::f_Hide() {
    if (mh_spRen) mh_spRen->SetColor({0, 1, 0, 0});
    StopRoutine(_pulse);
}

bool C_OutSide::isPulsing() const {
    return _pulse && world().routines().IsRunning(_pulse.id);
}

engine::Routine C_OutSide::Pulse() {
    while (gameObject()->activeInHierarchy()) {
        // The absolute value halves the sine's period of 360 / 89 = 4.04 s. Using game time keeps
        // highlights shown at different moments in step.
        float a = std::fabs(
            std::sin(PULSE_DEGREES_PER_SECOND * engine::Time::time() * engine::Mathf::Deg2Rad));
        mh_spRen->SetColor({0, 1, 0, a});
        co_await engine::NextFrame{};
    }
}

}  // namespace game::ui
