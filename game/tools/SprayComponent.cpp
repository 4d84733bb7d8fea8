#include "game/tools/SprayComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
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

ENGINE_REGISTER_COMPONENT(SprayComponent);

void SprayComponent::Start() {
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _stopAnimationTimer = _timerValue;
    _sprayEffect = ToolLinks::RequireChild(tool, SPRAY_EFFECT);
    ToolLinks::SetActive(_sprayEffect.get(), false);
    treatment::PositionHolder::SetSprayToolStartPosition(tool->transform()->localPosition());
}

void SprayComponent::Update() {
    if (_stopAnimationTimer > 0) _stopAnimationTimer -= engine::Time::deltaTime();
    if (_stopAnimationTimer <= 0 && _sprayEffect && _sprayEffect->activeSelf())
        _sprayEffect->SetActive(false);
}

void SprayComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CUT_BOX) return;
    if (!IsUsable || !ToolLinks::IsPhase(Phase::SCAR_CURE)) return;
    _isInTrigger = true;
    if (!_cacheCollision) _cacheCollision = other->gameObject();
}

void SprayComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CUT_BOX) return;
    _cacheCollision = nullptr;
    _isInTrigger = false;
    ToolLinks::SetActive(_sprayEffect.get(), false);
}

void SprayComponent::FixedUpdate() {
    engine::GameObject* box = _cacheCollision.get();
    if (!_isInTrigger || !box) return;
    ui::C_Audio::f_PlayPeriod();
    ToolLinks::Report(Disease::SCAR);
    engine::GameObject* cut = ToolLinks::RequireChild(box, CUT);
    if (treatment::AlfaController::AlfaIn(ToolLinks::Sprite(cut), 0.008f)) {
        ToolLinks::PlayEffect(box->transform()->position());
        box->SetActive(false);
        ToolLinks::Report(Disease::SCAR);
        _isInTrigger = false;
        _cacheCollision = nullptr;
        ToolLinks::SetActive(_sprayEffect.get(), false);
    } else {
        ToolLinks::SetActive(_sprayEffect.get(), true);
        _stopAnimationTimer = _timerValue;
    }
}

}  // namespace game::tools
