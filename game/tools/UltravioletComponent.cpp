#include "game/tools/UltravioletComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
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

ENGINE_REGISTER_COMPONENT(UltravioletComponent);

void UltravioletComponent::Start() {
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _stopAnimationTimer = _timerValue;
    _beam = ToolLinks::RequireChild(tool, "UltravioletBeen");
    ToolLinks::SetActive(_beam.get(), false);
    treatment::PositionHolder::SetUltravioletToolStartPosition(tool->transform()->localPosition());
}

void UltravioletComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || !IsUsable || !ToolLinks::IsPhase(Phase::MAKE_TEETH_WHITE)) return;
    if (other->name() != NamesHolder::DIRT_FOR_WHITE) return;
    _isInTrigger = true;
    _cacheCollision = other->gameObject();
}

void UltravioletComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::DIRT_FOR_WHITE) return;
    _isInTrigger = false;
    ui::C_Audio::f_StopPeriod();
}

void UltravioletComponent::FixedUpdate() {
    engine::GameObject* spot = _cacheCollision.get();
    if (!_isInTrigger || !spot) return;
    ui::C_Audio::f_PlayPeriod();
    _stopAnimationTimer = _timerValue;
    ToolLinks::Report(Disease::WHITING);
    if (treatment::AlfaController::AlfaIn(ToolLinks::Sprite(spot), 0.01f)) {
        ToolLinks::PlayEffect(spot->transform()->position());
        spot->SetActive(false);
        ToolLinks::Report(Disease::WHITING);
        _isInTrigger = false;
        ToolLinks::HideOutline(spot);
        _cacheCollision = nullptr;
        ui::C_Audio::f_StopPeriod();
    }
}

}  // namespace game::tools
