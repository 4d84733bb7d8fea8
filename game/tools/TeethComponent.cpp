/*
 * Turns the time a new tooth rests on a gap into either setting it or a refusing shake. Entering a
 * gap arms the dwell, Update counts it and raises _canBeUsed, and OnTriggerStay2D acts on that
 * flag; leaving the gap or setting the tooth clears the dwell through ResetDwell. The component
 * normally sits on a child, so rest place, rotation and switching off apply to the parent, or to
 * its own object when there is none.
 */
#include "game/tools/TeethComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/ToolLinks.h"
#include "game/tools/ToothTypeComponent.h"
#include "game/treatment/NamesHolder.h"

namespace game::tools {

using engine::GameObject;
using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(TeethComponent);

namespace {
// The "does not fit" shake: this long, this many degrees at first, this many swings a second.
constexpr float kShakeTime = 0.45f;
constexpr float kShakeAngle = 12.0f;
constexpr float kShakeSwings = 7.0f;
}  // namespace

void TeethComponent::Read(const engine::Settings& s) {
    ToothTypeComponent::ReadType(s, "typeOfTooth", typeOfTooth);
}

void TeethComponent::Start() {
    engine::Transform* tooth = transform()->parent() ? transform()->parent() : transform();
    startPosition = tooth->localPosition();
}

engine::Transform* TeethComponent::Tooth() const {
    return transform()->parent() ? transform()->parent() : transform();
}

void TeethComponent::Update() {
    // The swing fades linearly and the last step writes exactly 0: 7 swings a second for 0.45 s
    // make 3.15 swings, so the sine alone would not end at zero. With 0.225 s left the reach is 12
    // * 0.5 = 6 degrees.
    if (_shakeLeft > 0) {
        _shakeLeft = std::max(0.0f, _shakeLeft - engine::Time::deltaTime());
        const float t = kShakeTime - _shakeLeft;
        const float angle = _shakeLeft > 0 ? kShakeAngle * (_shakeLeft / kShakeTime) *
                                                 std::sin(2 * engine::Mathf::PI * kShakeSwings * t)
                                           : 0.0f;
        engine::Vector3 e = Tooth()->localEulerAngles();
        Tooth()->SetLocalEulerAngles({e.x, e.y, angle});
    }
    if (!_isTargeted) return;
    _currentTime += engine::Time::deltaTime();
    if (_currentTime >= _targetTime) _canBeUsed = true;
}

// Clearing _refused lets the tooth shake again at the next gap. A shake already running is left to
// finish, as _shakeLeft is not touched.
void TeethComponent::ResetDwell() {
    _canBeUsed = false;
    _isTargeted = false;
    _currentTime = 0;
    _refused = false;
}

void TeethComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::NEW_TEETH) return;
    if (IsUsable && ToolLinks::IsPhase(Phase::SETTING_TOOTH)) _isTargeted = true;
}

void TeethComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::NEW_TEETH) return;
    if (IsUsable) ResetDwell();
}

void TeethComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::NEW_TEETH) return;
    if (!IsUsable || !_canBeUsed) return;
    GameObject* gap = other->gameObject();
    auto* type = gap->GetComponent<ToothTypeComponent>();
    if (!type) return;
    if (type->typeOfTooth != typeOfTooth) {
        // Not its kind: it shows that it does not fit, and waits to be taken elsewhere.
        if (!_refused) {
            // Contact is reported again while the tooth stays, so without this flag the shake
            // would keep restarting and never fade out.
            _refused = true;
            _shakeLeft = kShakeTime;
        }
        return;
    }
    SetInto(gap);
}

void TeethComponent::SetInto(GameObject* gap) {
    for (engine::Transform* child : gap->transform()->children()) {
        GameObject* c = child->gameObject();
        c->SetActive(c->name() != NamesHolder::DOTS);
    }
    if (auto* collider = gap->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    ToolLinks::PlayEffect(transform()->position());
    ToolLinks::Report(Disease::IMPLANT_SETTING);
    GameObject* tooth = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    tooth->SetActive(false);
    // Clears _canBeUsed too, so a further contact report cannot set the same tooth twice.
    ResetDwell();
}

}  // namespace game::tools
