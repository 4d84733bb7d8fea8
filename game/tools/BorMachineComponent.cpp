#include "game/tools/BorMachineComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/AlfaController.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(BorMachineComponent);

void BorMachineComponent::Start() {
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _stopAnimationTimer = _timerValue;
    _bormachineEffect = ToolLinks::RequireChild(tool, NamesHolder::BOR_EFFECT);
    ToolLinks::SetActive(_bormachineEffect.get(), false);
    _rotatorAnim = GetComponent<engine::Animator>();
    if (auto* anim = _rotatorAnim.get()) anim->SetEnabled(false);
    treatment::PositionHolder::SetBormachinePosition(tool->transform()->localPosition());
}

bool BorMachineComponent::headSpinning() const {
    auto* anim = _rotatorAnim.get();
    return anim && anim->enabled();
}

// --- the spot in contact and the after-run of the head ---

void BorMachineComponent::Update() {
    if (_stopAnimationTimer > 0) _stopAnimationTimer -= engine::Time::deltaTime();
    if (_stopAnimationTimer > 0) return;
    if (_bormachineEffect && _bormachineEffect->activeSelf()) _bormachineEffect->SetActive(false);
    if (auto* anim = _rotatorAnim.get(); anim && anim->enabled()) anim->SetEnabled(false);
}

void BorMachineComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CARIES_2) return;
    if (!IsUsable || !ToolLinks::IsPhase(Phase::BORMACHINE)) return;
    _isInTrigger = true;
    if (!_cacheCollision) {
        ui::C_Audio::f_PlayPeriod();
        _cacheCollision = other->gameObject();
    }
}

void BorMachineComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CARIES_2) return;
    ui::C_Audio::f_StopPeriod();
    _isInTrigger = false;
    ToolLinks::SetActive(_bormachineEffect.get(), false);
    _cacheCollision = nullptr;
}

void BorMachineComponent::FixedUpdate() {
    engine::GameObject* spot = _cacheCollision.get();
    if (!_isInTrigger || !spot) return;
    ui::C_Audio::f_PlayPeriod();
    if (_bormachineEffect && !_bormachineEffect->activeSelf()) _bormachineEffect->SetActive(true);
    ToolLinks::Report(Disease::CARIES_PART_2);
    if (auto* anim = _rotatorAnim.get()) anim->SetEnabled(true);
    _stopAnimationTimer = _timerValue;
    if (!treatment::AlfaController::AlfaIn(ToolLinks::Sprite(spot), 0.01f)) return;
    ToolLinks::PlayEffect(spot->transform()->position());
    ToolLinks::Report(Disease::CARIES_PART_2);
    _isInTrigger = false;
    ToolLinks::HideOutline(spot);
    spot->SetActive(false);
    _cacheCollision = nullptr;
    ui::C_Audio::f_StopPeriod();
}

}  // namespace game::tools
