/*
 * Turns the needle's contacts into injections, a squirt sound, refilling and disposal. Physics
 * callbacks pick the action by the touched object's name, while Update measures the dwell that
 * must pass before medicine flows. The medicine level has no counter of its own: it is the height
 * scale of the medicine object, which injections lower and RefillStep raises. isEmpty blocks
 * injecting from the moment the syringe is spent until a refill is complete. Refilling and the
 * flight into the bin run as repeating timers, which have to be stopped when done or when the
 * component is destroyed.
 */
#include "game/tools/SyringeComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
#include "game/tools/BinMotion.h"
#include "game/tools/DragHandler.h"
#include "game/tools/TargetHP.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using engine::GameObject;
using engine::Vector3;
using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(SyringeComponent);

void SyringeComponent::Start() {
    // The needle normally hangs under the tool; without a parent its own object is taken as the
    // tool.
    GameObject* tool = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _parent = tool;
    _medicine = ToolLinks::RequireChild(tool, "Medicine");
    _stylus = ToolLinks::RequireChild(tool, "Stylus");
    _drag = tool->GetComponent<DragHandler>();
    treatment::PositionHolder::SetSyringeToolStartPosition(tool->transform()->localPosition());
}

// Both timer callbacks are bound to this object, so they must be stopped before it goes, or a
// later tick would call into a destroyed component.
void SyringeComponent::OnDestroy() {
    if (auto* timers = ToolLinks::Timers()) {
        timers->StopTimer(core::OnTimerHandler::Of<&SyringeComponent::MoveToBin>(this));
        timers->StopTimer(core::OnTimerHandler::Of<&SyringeComponent::RefillStep>(this));
    }
}

// Gives 0 as long as Start has not found the medicine object.
float SyringeComponent::MedicineLevel() const {
    return _medicine ? _medicine->transform()->localScale().y : 0;
}

// Time counts only once a Stay callback has marked a target. _canBeUsed then stays set until the
// dwell is reset, so the wait is paid once per contact and not before each hit.
void SyringeComponent::Update() {
    if (!_isTargeted) return;
    _currentTime += engine::Time::deltaTime();
    if (_currentTime >= _targetTime) _canBeUsed = true;
}

void SyringeComponent::ResetDwell() {
    _canBeUsed = false;
    _isTargeted = false;
    _currentTime = 0;
}

void SyringeComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    // A positive value arms the squirt countdown and -1 disarms it. Arming ignores phase and
    // usability, but the countdown advances only from OnTriggerStay2D, which checks both.
    if (other && other->name() == NamesHolder::INJECT_LOIN_TARGET) m_isSpriczSound = 0.08f;
}

void SyringeComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->name() == NamesHolder::INJECT_LOIN_TARGET) m_isSpriczSound = -1;
    // Not limited to targets: leaving any collider restarts the dwell, even if the needle still
    // rests on a target.
    if (IsUsable && ToolLinks::IsPhase(Phase::INJECTION)) ResetDwell();
}

void SyringeComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || !IsUsable || !ToolLinks::IsPhase(Phase::INJECTION)) return;
    const std::string& n = other->name();
    if (n == NamesHolder::INJECT_TARGET) {
        OnInjectTarget(other->gameObject());
    } else if (n == NamesHolder::INJECT_LOIN_TARGET) {
        OnLionTarget(other->gameObject());
        // Runs after the hit on purpose: a step that finishes the target disarms the squirt first,
        // so no sound follows.
        AdvanceSquirt();
    } else if (n == NamesHolder::BIN) {
        IntoBin(other->gameObject());
        AdvanceSquirt();
    }
}

void SyringeComponent::OnInjectTarget(GameObject* target) {
    // Also keeps the dwell from starting again while the needle rests on the target with nothing
    // to inject.
    if (isEmpty) return;
    _isTargeted = true;
    if (!_canBeUsed) return;
    ToolLinks::Report(Disease::SYRINGE);
    engine::Transform* medicine = _medicine->transform();
    Vector3 s = medicine->localScale();
    medicine->SetLocalScale(Vector3{s.x, s.y - _medicineHealStep, 0});
    engine::Transform* stylus = _stylus->transform();
    Vector3 p = stylus->localPosition();
    // The limit is tested before the move, so the last rise may pass it by less than one step:
    // -1.12 becomes -1.065 and then stays.
    if (p.y < -1.1f) stylus->SetLocalPosition(Vector3{p.x, p.y + _stylusHealStep, p.z});
    s = medicine->localScale();
    // The small remainder is dropped. From 1, eighteen steps of 0.05 lead to 0.1, which is set to
    // 0 and counts as empty.
    if (s.y <= 0.1f) {
        medicine->SetLocalScale(Vector3{s.x, 0, s.z});
        ToolLinks::PlayEffect(target->transform()->position());
        ResetDwell();
        isEmpty = true;
        ToolLinks::Report(Disease::SYRINGE);
    }
}

// Hits a target that keeps its own health. The order of checks matters: first an exhausted syringe
// is marked empty, then a target without health is finished, and only then does emptiness stop the
// step. The 16th hit can use up both the medicine and 16 x 25 = 400 points, and the following step
// must still finish the target with an empty syringe. A target without TargetHP throws.
void SyringeComponent::OnLionTarget(GameObject* target) {
    auto* hp = target->GetComponent<TargetHP>();
    if (!hp) throw engine::MissingObject("TargetHP on injection target " + target->path());
    engine::Transform* medicine = _medicine->transform();
    Vector3 s = medicine->localScale();
    if (s.y <= 0) {
        isEmpty = true;
        medicine->SetLocalScale(Vector3{s.x, 0, s.z});
    }
    if (hp->GetHP() <= 0) {
        ToolLinks::PlayEffect(target->transform()->position());
        _canBeUsed = false;
        _isTargeted = false;
        m_isSpriczSound = -1;
        // Set even if medicine is left, so the next target needs a visit to the bottle first.
        isEmpty = true;
        _currentTime = 0;
        target->SetActive(false);
        ToolLinks::Report(Disease::SYRINGE);
        return;
    }
    if (isEmpty) return;
    _isTargeted = true;
    if (!_canBeUsed) return;
    hp->DecreaseHP(25);
    ToolLinks::Report(Disease::SYRINGE);
    s = medicine->localScale();
    // Each hit takes 0.05 + 0.01 = 0.06, and below 0.1 the rest goes at once, so the height never
    // turns negative: 0.4 becomes 0.34, but 0.06 becomes 0.
    float height = s.y >= 0.1f ? s.y - _medicineHealStep - 0.01f : 0;
    medicine->SetLocalScale(Vector3{s.x, height, s.z});
    engine::Transform* stylus = _stylus->transform();
    Vector3 p = stylus->localPosition();
    if (p.y < -1.1f) stylus->SetLocalPosition(Vector3{p.x, p.y + _stylusHealStep + 0.01f, p.z});
}

// Counts contact time, not dwell, so the sound comes before the first hit. Setting -1 afterwards
// limits it to one sound per contact.
void SyringeComponent::AdvanceSquirt() {
    if (m_isSpriczSound <= 0) return;
    m_isSpriczSound -= engine::Time::deltaTime();
    if (m_isSpriczSound <= 0) {
        ui::C_Audio::f_PlayOneShot(24);
        m_isSpriczSound = -1;
    }
}

void SyringeComponent::IntoBin(GameObject* bin) {
    // The needle keeps touching the bin while the syringe flies in: it goes in once.
    if (_inBin) return;
    GameObject* point = ToolLinks::RequireChild(bin, NamesHolder::HOLDER_POINT);
    _inBin = true;
    _binPoint = point;
    GameObject* tool = _parent.get();
    // From here the timer alone moves the syringe. Collider and drag handle go off first, so that
    // neither new contacts nor the player's drag work against the flight.
    if (auto* c = tool->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    if (auto* drag = _drag.get()) {
        drag->isDragActive = false;
        drag->StopMyCoroutins();
        drag->SetEnabled(false);
    }
    tool->transform()->SetParent(point->transform(), true);
    // Rest places are local positions, and the parent is now the holder point, so zero means
    // exactly on that point.
    treatment::PositionHolder::SetSyringeToolStartPosition(Vector3{0, 0, 0});
    if (auto* timers = ToolLinks::Timers())
        timers->AddTimer(core::OnTimerHandler::Of<&SyringeComponent::MoveToBin>(this), {}, 0.01f,
                         true);
}

void SyringeComponent::MoveToBin(const core::TimerParameters&) {
    GameObject* tool = _parent.get();
    GameObject* point = _binPoint.get();
    auto* timers = ToolLinks::Timers();
    // If either end of the flight has vanished, the timer is stopped without a report, as there is
    // nothing left to move.
    if (!tool || !point) {
        if (timers) timers->StopTimer(core::OnTimerHandler::Of<&SyringeComponent::MoveToBin>(this));
        return;
    }
    if (!BinMotion::Step(tool->transform(), point->transform(), 1, _binScaleFactor)) return;
    if (timers) timers->StopTimer(core::OnTimerHandler::Of<&SyringeComponent::MoveToBin>(this));
    tool->transform()->SetLocalScale(_binScaleFactor);
    ToolLinks::Report(Disease::SYRINGE);
    ToolLinks::BinControll(false);
}

void SyringeComponent::RefillSyringe() {
    auto* timers = ToolLinks::Timers();
    if (!timers) return;
    // Stopping first keeps a single refill timer running when the bottle is touched again before
    // the syringe is full.
    timers->StopTimer(core::OnTimerHandler::Of<&SyringeComponent::RefillStep>(this));
    timers->AddTimer(core::OnTimerHandler::Of<&SyringeComponent::RefillStep>(this), {}, 0.01f,
                     true);
}

void SyringeComponent::RefillStep(const core::TimerParameters&) {
    GameObject* medicineObj = _medicine.get();
    GameObject* stylusObj = _stylus.get();
    auto* timers = ToolLinks::Timers();
    if (!medicineObj || !stylusObj) {
        if (timers)
            timers->StopTimer(core::OnTimerHandler::Of<&SyringeComponent::RefillStep>(this));
        return;
    }
    engine::Transform* medicine = medicineObj->transform();
    float height = medicine->localScale().y;
    // Each tick adds 0.05 - 0.01 = 0.04. A syringe left at 0.34 reaches 0.98 after 16 ticks and
    // 1.02 after 17, and is then set to exactly 1.
    medicine->SetLocalScale(Vector3{1, height + _medicineHealStep - 0.01f, 0});
    engine::Transform* stylus = stylusObj->transform();
    Vector3 p = stylus->localPosition();
    if (p.y > -2.5f) stylus->SetLocalPosition(Vector3{p.x, p.y - (_stylusHealStep - 0.01f), p.z});
    if (medicine->localScale().y >= 1) {
        // Cleared only at full height, so a half-filled syringe cannot inject.
        isEmpty = false;
        medicine->SetLocalScale(Vector3{1, 1, 1});
        if (timers)
            timers->StopTimer(core::OnTimerHandler::Of<&SyringeComponent::RefillStep>(this));
    }
}

}  // namespace game::tools
