/*
 * Grinds caries spots away by fading them a little on each working step. The base class tracks the
 * touched spot and the countdown and calls back into WorkOn, SpotCached and CountdownRanOut; this
 * class adds the sound, the spray and the spinning head. The head's spin has no flag of its own:
 * it is the enabled state of the animator.
 */
#include "game/tools/BorMachineComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/AlfaController.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using treatment::NamesHolder;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(BorMachineComponent);

BorMachineComponent::BorMachineComponent()
    : TriggerWorkComponent({.spotName = NamesHolder::CARIES_2,
                            .phase = GamePhases::BORMACHINE,
                            .keepFirstSpot = true,
                            .exitForgetsSpot = true,
                            .exitStopsPeriod = true,
                            .exitHidesEffect = true,
                            .countsDown = true}) {}

void BorMachineComponent::Start() {
    engine::GameObject* tool = ToolObject();
    RestartCountdown();
    // WorkingEffect() hands out this reference, so it is fetched before the spray is hidden; the
    // animator is likewise fetched before the head is stopped.
    _bormachineEffect = ToolLinks::RequireChild(tool, NamesHolder::BOR_EFFECT);
    ShowWorkingEffect(false);
    _rotatorAnim = GetComponent<engine::Animator>();
    SpinHead(false);
    treatment::PositionHolder::SetBormachinePosition(tool->transform()->localPosition());
}

bool BorMachineComponent::headSpinning() const {
    auto* anim = _rotatorAnim.get();
    return anim && anim->enabled();
}

void BorMachineComponent::SpinHead(bool on) {
    if (auto* anim = _rotatorAnim.get()) anim->SetEnabled(on);
}

void BorMachineComponent::SpotCached(engine::GameObject& spot) {
    (void)spot;
    ui::C_Audio::f_PlayPeriod();
}

void BorMachineComponent::CountdownRanOut() {
    TriggerWorkComponent::CountdownRanOut();
    SpinHead(false);
}

void BorMachineComponent::WorkOn(engine::GameObject& spot) {
    ui::C_Audio::f_PlayPeriod();
    ShowWorkingEffect(true);
    ToolLinks::Report(Disease::CARIES_PART_2);
    SpinHead(true);
    // Each working step winds the countdown back to its start, so it runs out only after the steps
    // have ceased.
    RestartCountdown();
    // Most steps end here, with the spot still partly visible. What follows runs on the step that
    // brings its opacity to nothing.
    if (!treatment::AlfaController::AlfaIn(ToolLinks::Sprite(&spot), 0.01f)) return;
    ToolLinks::PlayEffect(spot.transform()->position());
    ToolLinks::Report(Disease::CARIES_PART_2);
    ToolLinks::HideOutline(&spot);
    spot.SetActive(false);
    // The first spot touched is held on to, so a finished one has to be let go before the drill
    // can take up another.
    ForgetSpot();
    ui::C_Audio::f_StopPeriod();
}

}  // namespace game::tools
