#include "game/tools/StoneCleanerComponent.h"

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

ENGINE_REGISTER_COMPONENT(StoneCleanerComponent);

void StoneCleanerComponent::Start() {
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _stopAnimationTimer = _timerValue;
    _effect = ToolLinks::RequireChild(tool, "StoneEffect");
    ToolLinks::SetActive(_effect.get(), false);
    treatment::PositionHolder::SetStoneToolStartPosition(tool->transform()->localPosition());
}

void StoneCleanerComponent::Update() {
    if (_stopAnimationTimer > 0) _stopAnimationTimer -= engine::Time::deltaTime();
    if (_stopAnimationTimer <= 0 && _effect && _effect->activeSelf()) _effect->SetActive(false);
}

void StoneCleanerComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || !IsUsable || !ToolLinks::IsPhase(Phase::CLEANING_STONES)) return;
    if (other->name() != NamesHolder::STONE) return;
    _isInTrigger = true;
    _cacheCollision = other->gameObject();
}

void StoneCleanerComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::STONE) return;
    _cacheCollision = nullptr;
    _isInTrigger = false;
    ToolLinks::SetActive(_effect.get(), false);
    ui::C_Audio::f_StopPeriod();
}

void StoneCleanerComponent::FixedUpdate() {
    engine::GameObject* stone = _cacheCollision.get();
    if (!_isInTrigger || !stone) return;
    ToolLinks::SetActive(_effect.get(), true);
    ui::C_Audio::f_PlayPeriod();
    _stopAnimationTimer = _timerValue;
    ToolLinks::Report(Disease::STONES);
    if (treatment::AlfaController::AlfaIn(ToolLinks::Sprite(stone), 0.01f)) {
        ToolLinks::PlayEffect(stone->transform()->position());
        ToolLinks::Report(Disease::STONES);
        _isInTrigger = false;
        ToolLinks::HideOutline(stone);
        stone->SetActive(false);
        _cacheCollision = nullptr;
        ui::C_Audio::f_StopPeriod();
    }
}

}  // namespace game::tools
