/*
 * Heals the cut by lowering its opacity a fixed amount per working step, with sound and spray
 * cloud alongside. Start finds the cloud, hides it and records the rest place; the base class then
 * calls WorkOn according to the constructor's flags. Each step either renews the countdown that
 * keeps the cloud showing or, when the cut is gone, ends the work and hides the cloud itself.
 */
#include "game/tools/SprayComponent.h"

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

ENGINE_REGISTER_COMPONENT(SprayComponent);

SprayComponent::SprayComponent()
    : TriggerWorkComponent({.spotName = NamesHolder::CUT_BOX,
                            .phase = GamePhases::SCAR_CURE,
                            .keepFirstSpot = true,
                            .exitForgetsSpot = true,
                            .exitStopsPeriod = false,
                            .exitHidesEffect = true,
                            .countsDown = true}) {}

void SprayComponent::Start() {
    engine::GameObject* tool = ToolObject();
    RestartCountdown();
    _sprayEffect = ToolLinks::RequireChild(tool, SPRAY_EFFECT);
    ShowWorkingEffect(false);
    treatment::PositionHolder::SetSprayToolStartPosition(tool->transform()->localPosition());
}

void SprayComponent::WorkOn(engine::GameObject& box) {
    ui::C_Audio::f_PlayPeriod();
    ToolLinks::Report(Disease::SCAR);
    engine::GameObject* cut = ToolLinks::RequireChild(&box, CUT);
    // The amount is not scaled by time, so the number of steps is fixed: 1 / 0.008 = 125. With the
    // extra report below, a full cut gives 126 reports.
    if (treatment::AlfaController::AlfaIn(ToolLinks::Sprite(cut), 0.008f)) {
        ToolLinks::PlayEffect(box.transform()->position());
        box.SetActive(false);
        ToolLinks::Report(Disease::SCAR);
        // The box is switched off by now, so it must not stay the kept spot.
        ForgetSpot();
        ShowWorkingEffect(false);
    } else {
        ShowWorkingEffect(true);
        RestartCountdown();
    }
}

}  // namespace game::tools
