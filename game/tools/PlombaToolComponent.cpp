/*
 * Runs the filling spoon on two conditions, a load and a completed rest. The bottle gives the
 * load, contact with a spot starts the clock that Update advances, and when both are there Apply
 * spends them. Apply also sets a timer whose WayBack ends the hold and sends the tool home.
 * Leaving a spot clears the rest but keeps the load.
 */
#include "game/tools/PlombaToolComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ITimerManager.h"
#include "game/tools/PlombaToolDragComponent.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/AlfaController.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(PlombaToolComponent);

namespace {
constexpr int kApplySound = 21;
constexpr float kWayBackDelay = 0.8f;
constexpr float kHealRate = 0.34f;

void Show(engine::SpriteRenderer* s, bool on) {
    if (s) s->SetEnabled(on);
}
}  // namespace

void PlombaToolComponent::Start() {
    _gelRenderer = GetComponent<engine::SpriteRenderer>();
    Show(_gelRenderer.get(), false);
    // The gel hangs under the spoon and the spoon under the tool. A missing level leaves its
    // references null, which the later code checks before use.
    engine::Transform* spoon = transform()->parent();
    engine::Transform* tool = spoon ? spoon->parent() : nullptr;
    if (spoon) {
        _toolRenderer = spoon->gameObject()->GetComponent<engine::SpriteRenderer>();
        _anim = spoon->gameObject()->GetComponent<engine::Animator>();
    }
    if (tool) {
        _drag = tool->gameObject()->GetComponent<PlombaToolDragComponent>();
        treatment::PositionHolder::SetPlombaToolStartPosition(tool->localPosition());
    }
}

void PlombaToolComponent::OnDestroy() {
    // Cancels a way home still pending, which would otherwise call into a destroyed component.
    if (auto* timers = ToolLinks::Timers())
        timers->StopTimer(core::OnTimerHandler::Of<&PlombaToolComponent::WayBack>(this));
}

void PlombaToolComponent::Update() {
    if (!_isTargeted) return;
    _currentTime += engine::Time::deltaTime();
    // Just marks the rest as complete; the next OnTriggerStay2D applies the filling, since it
    // knows the spot. At 0.02 s a frame this takes about 25 frames.
    if (_currentTime >= _targetTime) _canBeUsed = true;
}

void PlombaToolComponent::ResetDwell() {
    _isTargeted = false;
    _canBeUsed = false;
    _currentTime = 0;
}

void PlombaToolComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::PLOMBA_BOTTLE) return;
    // The load counts from entering the bottle, in any phase and without IsUsable; coming out only
    // makes it visible.
    _isAbleToUse = true;
    Show(_gelRenderer.get(), false);
    Show(_toolRenderer.get(), false);
}

void PlombaToolComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    if (other->name() == NamesHolder::PLOMBA_BOTTLE) {
        Show(_gelRenderer.get(), true);
        Show(_toolRenderer.get(), true);
    } else if (other->name() == NamesHolder::CARIES_3) {
        ResetDwell();
    }
}

void PlombaToolComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CARIES_3) return;
    if (!IsUsable || !ToolLinks::IsPhase(Phase::GEL)) return;
    // The clock runs for an empty spoon too; the load is checked only for the application itself.
    _isTargeted = true;
    if (_isAbleToUse && _canBeUsed) Apply(other->gameObject());
}

void PlombaToolComponent::Apply(engine::GameObject* spot) {
    ui::C_Audio::f_PlayOneShot(kApplySound);
    // Stops the handle from following the finger; the next pick-up sets the flag again.
    if (auto* drag = _drag.get()) drag->isDragActive = false;
    if (auto* anim = _anim.get()) anim->SetTrigger(NamesHolder::PLAY_ANIM);
    if (auto* timers = ToolLinks::Timers())
        timers->AddTimer(core::OnTimerHandler::Of<&PlombaToolComponent::WayBack>(this), {},
                         kWayBackDelay, false);
    IsIgnoreEndOfDrag = true;
    ToolLinks::Report(Disease::CARIES_PART_3);
    // One load serves one application, even if the spot is not yet cleared.
    _isAbleToUse = false;
    // From full opacity the steps lead to 0.66, 0.32 and then below zero, so the third one
    // finishes the spot.
    if (treatment::AlfaController::AlfaIn(ToolLinks::Sprite(spot), kHealRate)) {
        ToolLinks::PlayEffect(spot->transform()->position());
        spot->SetActive(false);
        ToolLinks::HideOutline(spot);
    }
    Show(_gelRenderer.get(), false);
    // The spoon may still touch the spot, so the rest starts again there, but without a load it
    // cannot apply twice.
    ResetDwell();
}

void PlombaToolComponent::WayBack(const core::TimerParameters&) {
    // The hold ends before the let-go steps run, so the handle no longer finds a tool that asks to
    // stay in place.
    IsIgnoreEndOfDrag = false;
    if (auto* drag = _drag.get()) drag->ReturnToTable();
}

}  // namespace game::tools
