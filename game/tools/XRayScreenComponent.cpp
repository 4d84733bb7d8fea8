/*
 * Carries one scan from first contact to report. Entering in the RENTGEN phase arms the dwell,
 * Update counts it, OnTriggerStay2D then locks the drag and starts the animation and a timer, and
 * the timer calls ScanEnd. _isUsed marks the start of the scan and _scanned its report; AtWork is
 * true between the two.
 */
#include "game/tools/XRayScreenComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
#include "game/tools/DragHandler.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(XRayScreenComponent);

void XRayScreenComponent::Start() {
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _tool = tool;
    _isUsed = false;
    treatment::PositionHolder::SetXRayScreenToolStartPosition(tool->transform()->localPosition());
    anim = tool->GetComponent<engine::Animator>();
}

// The timer's handler is bound to this object, so a pending scan must be stopped before the object
// goes. The handler is built from the same method and object as in AddTimer.
void XRayScreenComponent::OnDestroy() {
    if (auto* timers = ToolLinks::Timers())
        timers->StopTimer(core::OnTimerHandler::Of<&XRayScreenComponent::ScanEnd>(this));
}

void XRayScreenComponent::Update() {
    if (!_isTargeted) return;
    _currentTime += engine::Time::deltaTime();
    if (_currentTime >= _targetTime) _canBeUsed = true;
}

void XRayScreenComponent::OnTriggerEnter2D(engine::Collider2D*) {
    if (_isUsed || !ToolLinks::IsPhase(Phase::RENTGEN)) return;
    _isTargeted = true;
    ui::C_Audio::f_PlayOneShot(34);
}

// Only the dwell starts over: once a scan has begun, _isUsed and the timer stand, so the report
// still comes.
void XRayScreenComponent::OnTriggerExit2D(engine::Collider2D*) {
    if (!ToolLinks::IsPhase(Phase::RENTGEN)) return;
    _canBeUsed = false;
    _isTargeted = false;
    _currentTime = 0;
}

void XRayScreenComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!_canBeUsed || _isUsed) return;
    // Nothing in this class turns the drag on again after the scan.
    if (auto* drag = _tool ? _tool->GetComponent<DragHandler>() : nullptr)
        drag->isDragActive = false;
    if (auto* a = anim.get()) a->SetTrigger(treatment::NamesHolder::PLAY_ANIM);
    if (auto* timers = ToolLinks::Timers())
        timers->AddTimer(core::OnTimerHandler::Of<&XRayScreenComponent::ScanEnd>(this),
                         {engine::Ref<engine::GameObject>(other ? other->gameObject() : nullptr)},
                         2, false);
    // Further contact reports now return at the top, so the animation and the timer are started
    // once.
    _isUsed = true;
}

void XRayScreenComponent::ScanEnd(const core::TimerParameters&) {
    _scanned = true;
    ToolLinks::Report(Disease::PHLUS_SCAN);
}

}  // namespace game::tools
