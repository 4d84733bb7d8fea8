#include "game/tools/LaserComponent.h"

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

ENGINE_REGISTER_COMPONENT(LaserComponent);

void LaserComponent::Start() {
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _laserbeenEffect = ToolLinks::RequireChild(tool, NamesHolder::LASER_BEEN);
    ToolLinks::SetActive(_laserbeenEffect.get(), false);
    treatment::PositionHolder::SetLaserStartPosition(tool->transform()->localPosition());
}

// --- the spot in contact ---

void LaserComponent::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CARIES_4) return;
    if (!IsUsable || !ToolLinks::IsPhase(Phase::LASER)) return;
    _isInTrigger = true;
    if (!_cacheCollision) {
        ui::C_Audio::f_PlayPeriod();
        _cacheCollision = other->gameObject();
    }
}

void LaserComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CARIES_4) return;
    ui::C_Audio::f_StopPeriod();
    _cacheCollision = nullptr;
    _isInTrigger = false;
}

void LaserComponent::FixedUpdate() {
    engine::GameObject* spot = _cacheCollision.get();
    if (!_isInTrigger || !spot) return;
    ui::C_Audio::f_PlayPeriod();
    ToolLinks::Report(Disease::CARIES_PART_4);
    if (!treatment::AlfaController::AlfaIn(ToolLinks::Sprite(spot), 0.01f)) return;
    ToolLinks::PlayEffect(spot->transform()->position());
    ToolLinks::Report(Disease::CARIES_PART_4);
    _isInTrigger = false;
    ToolLinks::HideOutline(spot);
    spot->SetActive(false);
    _cacheCollision = nullptr;
    ui::C_Audio::f_StopPeriod();
}

}  // namespace game::tools
