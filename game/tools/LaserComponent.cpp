/*
 * Supplies the laser's own share of a spot treatment: the options given to TriggerWorkComponent
 * choose the spot and the phase, and the overrides do the work of taking a spot and of each step
 * on it. Start must find the beam before hiding it, because WorkingEffect returns whatever
 * _laserbeenEffect holds.
 */
#include "game/tools/LaserComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/AlfaController.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using treatment::NamesHolder;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(LaserComponent);

LaserComponent::LaserComponent()
    : TriggerWorkComponent({.spotName = NamesHolder::CARIES_4,
                            .phase = GamePhases::LASER,
                            .keepFirstSpot = true,
                            .exitForgetsSpot = true,
                            .exitStopsPeriod = true,
                            .exitHidesEffect = false,
                            .countsDown = false}) {}

void LaserComponent::Start() {
    engine::GameObject* tool = ToolObject();
    _laserbeenEffect = ToolLinks::RequireChild(tool, NamesHolder::LASER_BEEN);
    ShowWorkingEffect(false);
    treatment::PositionHolder::SetLaserStartPosition(tool->transform()->localPosition());
}

void LaserComponent::SpotCached(engine::GameObject& spot) {
    (void)spot;
    ui::C_Audio::f_PlayPeriod();
}

void LaserComponent::WorkOn(engine::GameObject& spot) {
    ui::C_Audio::f_PlayPeriod();
    ToolLinks::Report(Disease::CARIES_PART_4);
    if (!treatment::AlfaController::AlfaIn(ToolLinks::Sprite(&spot), 0.01f)) return;
    ToolLinks::PlayEffect(spot.transform()->position());
    // For a spot at full opacity the 102 reports are one from each of 101 steps plus this one.
    ToolLinks::Report(Disease::CARIES_PART_4);
    ToolLinks::HideOutline(&spot);
    spot.SetActive(false);
    // The first spot is kept until it is forgotten, so a finished one must be dropped to make room
    // for the next.
    ForgetSpot();
    // Comes last because this same step restarted the sound at its top.
    ui::C_Audio::f_StopPeriod();
}

}  // namespace game::tools
