/*
 * Fades a stained spot a little on each physics step until it is gone. The base class picks the
 * spot by the rules given in the constructor and calls WorkOn, which leaves the fading to
 * AlfaController and finishes the spot when that returns true.
 */
#include "game/tools/UltravioletComponent.h"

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

ENGINE_REGISTER_COMPONENT(UltravioletComponent);

UltravioletComponent::UltravioletComponent()
    : TriggerWorkComponent({.spotName = NamesHolder::DIRT_FOR_WHITE,
                            .phase = GamePhases::MAKE_TEETH_WHITE,
                            .keepFirstSpot = false,
                            .exitForgetsSpot = false,
                            .exitStopsPeriod = true,
                            .exitHidesEffect = false,
                            .countsDown = false}) {}

void UltravioletComponent::Start() {
    engine::GameObject* tool = ToolObject();
    RestartCountdown();
    // The beam must be found before ShowWorkingEffect, which reaches it through _beam and would do
    // nothing while that is null.
    _beam = ToolLinks::RequireChild(tool, BEAM);
    ShowWorkingEffect(false);
    treatment::PositionHolder::SetUltravioletToolStartPosition(tool->transform()->localPosition());
}

void UltravioletComponent::WorkOn(engine::GameObject& spot) {
    ui::C_Audio::f_PlayPeriod();
    RestartCountdown();
    ToolLinks::Report(Disease::WHITING);
    // From alpha 1 at 0.01 a step this takes about 100 steps, each with its WHITING report, plus
    // the extra one below.
    if (treatment::AlfaController::AlfaIn(ToolLinks::Sprite(&spot), 0.01f)) {
        ToolLinks::PlayEffect(spot.transform()->position());
        spot.SetActive(false);
        ToolLinks::Report(Disease::WHITING);
        ToolLinks::HideOutline(&spot);
        // Clears the contact too, so FixedUpdate doesn't go on working on the hidden spot.
        ForgetSpot();
        ui::C_Audio::f_StopPeriod();
    }
}

}  // namespace game::tools
