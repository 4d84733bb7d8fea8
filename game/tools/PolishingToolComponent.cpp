#include "game/tools/PolishingToolComponent.h"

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

using treatment::AlfaController;
using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(PolishingToolComponent);

void PolishingToolComponent::Start() {
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    treatment::PositionHolder::SetPolishingMachineToolStartPosition(
        tool->transform()->localPosition());
    _anim = ToolLinks::RequireChild(tool, ROTATOR)->GetComponent<engine::Animator>();
    _bubbles = ToolLinks::RequireChild(tool, NamesHolder::BUBBLE_POINT);
    ToolLinks::SetActive(_bubbles.get(), false);
    SetRotor(false);
}

void PolishingToolComponent::SetRotor(bool on) {
    if (auto* a = _anim.get()) a->SetEnabled(on);
}

void PolishingToolComponent::Update() {
    if (_stopAnimationTimer > 0) _stopAnimationTimer -= engine::Time::deltaTime();
    if (_stopAnimationTimer <= 0 && _bubbles && _bubbles->activeSelf()) {
        _bubbles->SetActive(false);
        SetRotor(false);
    }
}

void PolishingToolComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || !IsUsable || other->name() != NamesHolder::CRACK) return;
    if (!ToolLinks::IsPhase(Phase::POLISHING)) return;
    _isInTrigger = true;
    if (!_cacheCollision) _cacheCollision = other->gameObject();
}

void PolishingToolComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CRACK) return;
    ui::C_Audio::f_StopPeriod();
    _isInTrigger = false;
    ToolLinks::SetActive(_bubbles.get(), false);
    _cacheCollision = nullptr;
    SetRotor(false);
}

void PolishingToolComponent::FixedUpdate() {
    engine::GameObject* crack = _cacheCollision.get();
    if (!_isInTrigger || !crack) return;
    ui::C_Audio::f_PlayPeriod();
    SetRotor(true);
    _stopAnimationTimer = _timerValue;
    ToolLinks::Report(Disease::POLISHING);
    ToolLinks::SetActive(_bubbles.get(), true);
    const float amount = engine::Time::deltaTime() * 0.2f;
    for (const char* layer : {"Cream", YELLOW_TOOTH})
        if (auto* sprite = ToolLinks::Sprite(ToolLinks::Child(crack, layer)))
            AlfaController::AlfaIn(sprite, amount);
    if (AlfaController::AlfaIn(ToolLinks::Sprite(crack), amount)) {
        ToolLinks::PlayEffect(crack->transform()->position());
        crack->SetActive(false);
        ToolLinks::Report(Disease::POLISHING);
        _isInTrigger = false;
        _cacheCollision = nullptr;
        ui::C_Audio::f_StopPeriod();
    }
}

}  // namespace game::tools
