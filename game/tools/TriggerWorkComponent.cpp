/*
 * Turns trigger contacts into working steps for the derived tools. Stay contacts choose and cache
 * the spot, FixedUpdate passes it to WorkOn, and an exit ends the contact as rules_ says. Update
 * runs the effect's countdown apart from this.
 */
#include "game/tools/TriggerWorkComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/ToolLinks.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

engine::GameObject* TriggerWorkComponent::ToolObject() {
    return transform()->parent() ? transform()->parent()->gameObject() : gameObject();
}

void TriggerWorkComponent::ShowWorkingEffect(bool on) {
    ToolLinks::SetActive(WorkingEffect(), on);
}

bool TriggerWorkComponent::IsSpot(const engine::Collider2D* other) const {
    return other && other->name() == rules_.spotName;
}

void TriggerWorkComponent::Update() {
    if (!rules_.countsDown) return;
    if (_stopAnimationTimer > 0) _stopAnimationTimer -= engine::Time::deltaTime();
    // Tested again after the subtraction, so the frame that uses up the time also ends the effect:
    // from 1 s with 0.5 s frames, the second one.
    if (_stopAnimationTimer > 0) return;
    CountdownRanOut();
}

void TriggerWorkComponent::CountdownRanOut() {
    engine::GameObject* effect = WorkingEffect();
    if (effect && effect->activeSelf()) ShowWorkingEffect(false);
}

void TriggerWorkComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!IsSpot(other) || !IsUsable || !ToolLinks::IsPhase(rules_.phase)) return;
    // Set before the early returns below, so touching a still cached spot again resumes work on
    // it.
    _isInTrigger = true;
    if (rules_.keepFirstSpot && _cacheCollision) return;
    engine::GameObject* spot = other->gameObject();
    if (_cacheCollision.get() == spot) return;
    _cacheCollision = spot;
    SpotCached(*spot);
}

void TriggerWorkComponent::OnTriggerExit2D(engine::Collider2D* other) {
    // Neither IsUsable nor the phase is tested, so a tool switched off during a contact still gets
    // its sound and effect stopped.
    if (!IsSpot(other)) return;
    _isInTrigger = false;
    if (rules_.exitForgetsSpot) _cacheCollision = nullptr;
    if (rules_.exitStopsPeriod) ui::C_Audio::f_StopPeriod();
    if (rules_.exitHidesEffect) ShowWorkingEffect(false);
}

void TriggerWorkComponent::FixedUpdate() {
    engine::GameObject* spot = _cacheCollision.get();
    if (!_isInTrigger || !spot) return;
    WorkOn(*spot);
}

}  // namespace game::tools
