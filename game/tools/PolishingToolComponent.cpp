/*
 * Fades a crack away in time-scaled steps while keeping the sound, bubbles and rotor in step with
 * the work. Start looks up the moving parts and puts them at rest; from then on the base class,
 * set up by the constructor's flags, decides when WorkOn runs and on which crack.
 * ShowWorkingEffect is overridden so that hiding the bubbles through it also halts the rotor.
 */
#include "game/tools/PolishingToolComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/AlfaController.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using treatment::AlfaController;
using treatment::NamesHolder;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(PolishingToolComponent);

PolishingToolComponent::PolishingToolComponent()
    : TriggerWorkComponent({.spotName = NamesHolder::CRACK,
                            .phase = GamePhases::POLISHING,
                            .keepFirstSpot = true,
                            .exitForgetsSpot = true,
                            .exitStopsPeriod = true,
                            .exitHidesEffect = true,
                            .countsDown = true}) {}

void PolishingToolComponent::Start() {
    engine::GameObject* tool = ToolObject();
    treatment::PositionHolder::SetPolishingMachineToolStartPosition(
        tool->transform()->localPosition());
    _anim = ToolLinks::RequireChild(tool, ROTATOR)->GetComponent<engine::Animator>();
    _bubbles = ToolLinks::RequireChild(tool, NamesHolder::BUBBLE_POINT);
    // Must follow both lookups, because it switches the bubbles and the rotor through those
    // references.
    ShowWorkingEffect(false);
}

void PolishingToolComponent::SetRotor(bool on) {
    if (auto* a = _anim.get()) a->SetEnabled(on);
}

void PolishingToolComponent::ShowWorkingEffect(bool on) {
    TriggerWorkComponent::ShowWorkingEffect(on);
    SetRotor(on);
}

void PolishingToolComponent::WorkOn(engine::GameObject& crack) {
    ui::C_Audio::f_PlayPeriod();
    SetRotor(true);
    RestartCountdown();
    ToolLinks::Report(Disease::POLISHING);
    TriggerWorkComponent::ShowWorkingEffect(true);
    const float amount = engine::Time::deltaTime() * 0.2f;
    // Layers that are missing or have no sprite are skipped, and their fade results are ignored:
    // only the crack's own sprite decides when the work is done.
    for (const char* layer : {"Cream", YELLOW_TOOTH})
        if (auto* sprite = ToolLinks::Sprite(ToolLinks::Child(&crack, layer)))
            AlfaController::AlfaIn(sprite, amount);
    if (AlfaController::AlfaIn(ToolLinks::Sprite(&crack), amount)) {
        ToolLinks::PlayEffect(crack.transform()->position());
        crack.SetActive(false);
        ToolLinks::Report(Disease::POLISHING);
        // Frees the tool for the next crack; with keepFirstSpot the finished one would otherwise
        // stay chosen.
        ForgetSpot();
        ui::C_Audio::f_StopPeriod();
    }
}

}  // namespace game::tools
