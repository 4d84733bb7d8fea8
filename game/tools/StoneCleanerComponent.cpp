/*
 * Wears a stone away by a fixed fade per working step while dust and sound run. Start prepares the
 * dust and the rest place, then the base class feeds WorkOn with the stone in contact, following
 * the constructor's flags. Every step renews the countdown for the dust before fading, and the
 * finishing step lets go of the stone so that another can be taken.
 */
#include "game/tools/StoneCleanerComponent.h"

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

ENGINE_REGISTER_COMPONENT(StoneCleanerComponent);

StoneCleanerComponent::StoneCleanerComponent()
    : TriggerWorkComponent({.spotName = NamesHolder::STONE,
                            .phase = GamePhases::CLEANING_STONES,
                            .keepFirstSpot = false,
                            .exitForgetsSpot = true,
                            .exitStopsPeriod = true,
                            .exitHidesEffect = true,
                            .countsDown = true}) {}

void StoneCleanerComponent::Start() {
    engine::GameObject* tool = ToolObject();
    RestartCountdown();
    _effect = ToolLinks::RequireChild(tool, STONE_EFFECT);
    ShowWorkingEffect(false);
    treatment::PositionHolder::SetStoneToolStartPosition(tool->transform()->localPosition());
}

void StoneCleanerComponent::WorkOn(engine::GameObject& stone) {
    ShowWorkingEffect(true);
    ui::C_Audio::f_PlayPeriod();
    RestartCountdown();
    ToolLinks::Report(Disease::STONES);
    // The fade is per step, not per second. Each step has already reported once, so the 102
    // reports of a full stone are 101 steps plus the second report of the last one.
    if (treatment::AlfaController::AlfaIn(ToolLinks::Sprite(&stone), 0.01f)) {
        ToolLinks::PlayEffect(stone.transform()->position());
        ToolLinks::Report(Disease::STONES);
        ToolLinks::HideOutline(&stone);
        // The dust is not hidden in this block; the countdown restarted above still runs for it.
        stone.SetActive(false);
        ForgetSpot();
        ui::C_Audio::f_StopPeriod();
    }
}

}  // namespace game::tools
