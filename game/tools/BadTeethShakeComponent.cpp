/*
 * Turns contact with the clip's jaws into start and stop triggers on the tooth's animator. Enter
 * and stay events share React, which picks the trigger from what the clip carries; the exit event
 * asks for the stop itself.
 */
#include "game/tools/BadTeethShakeComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/DentClipComponent.h"
#include "game/tools/ToolLinks.h"

namespace game::tools {

using Phase = treatment::Enumerators::GamePhases;

ENGINE_REGISTER_COMPONENT(BadTeethShakeComponent);

void BadTeethShakeComponent::Start() {
    Anim();
}

// The animator sits on the parent tooth, not on this object. It is looked up again while none is
// cached, so a trigger event arriving before Start still finds it.
engine::Animator* BadTeethShakeComponent::Anim() {
    if (!_anim) {
        engine::Transform* tooth = transform()->parent();
        if (tooth) _anim = tooth->gameObject()->GetComponent<engine::Animator>();
    }
    return _anim.get();
}

void BadTeethShakeComponent::Shake(bool on) {
    engine::Animator* anim = Anim();
    if (!anim) return;
    // A trigger left waiting would restart (or stop) the wiggle at the next change of state.
    anim->ResetTrigger(on ? STOP_SHAKE : START_SHAKE);
    anim->SetTrigger(on ? START_SHAKE : STOP_SHAKE);
}

void BadTeethShakeComponent::React(engine::Collider2D* other) {
    if (!other || other->name() != COLLISIOIN_OBJECT) return;
    if (!ToolLinks::IsPhase(Phase::DENT_CLIP)) return;
    auto* clip = other->gameObject()->GetComponent<DentClipComponent>();
    // Jaws without a clip component count as an empty clip and start the wiggle.
    if (clip && clip->badToothPart) {
        Shake(false);
    } else if (engine::Animator* anim = Anim(); anim && anim->enabled()) {
        Shake(true);
    }
}

void BadTeethShakeComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    React(other);
}

// Repeating the check during contact lets the wiggle stop when the clip takes a tooth without the
// jaws leaving first.
void BadTeethShakeComponent::OnTriggerStay2D(engine::Collider2D* other) {
    React(other);
}

// The phase is not checked here, so a wiggle begun in the clip phase still ends if the phase
// changes during the contact.
void BadTeethShakeComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != COLLISIOIN_OBJECT) return;
    if (engine::Animator* anim = Anim(); anim && anim->enabled()) Shake(false);
}

}  // namespace game::tools
