/*
 * Wears away a caries spot one poke at a time. OnTriggerEnter2D checks the spot and the phase,
 * lets React lower the alpha, then shows the probe's effect and restarts the clock that Update
 * counts down. Leaving the spot hides the effect early, and Update hides it otherwise. Start must
 * run first, because it finds the effect object the other methods switch.
 */
#include "game/tools/ZondComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(ZondComponent);

void ZondComponent::Start() {
    // A tip without a parent counts as the tool itself.
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _stopAnimationTimer = _timerValue;
    _zondEffect = ToolLinks::RequireChild(tool, "ZondEffect");
    ToolLinks::SetActive(_zondEffect.get(), false);
    treatment::PositionHolder::SetZondPosition(tool->transform()->localPosition());
}

void ZondComponent::Update() {
    if (_stopAnimationTimer > 0) _stopAnimationTimer -= engine::Time::deltaTime();
    if (_stopAnimationTimer <= 0 && _zondEffect && _zondEffect->activeSelf())
        _zondEffect->SetActive(false);
}

void ZondComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CARIES_1) return;
    if (!IsUsable || !ToolLinks::IsPhase(Phase::ZOND)) return;
    React(other->gameObject());
    ToolLinks::SetActive(_zondEffect.get(), true);
    _stopAnimationTimer = _timerValue;
    ui::C_Audio::f_PlayOneShot(20);
}

void ZondComponent::OnTriggerExit2D(engine::Collider2D* other) {
    // If IsUsable was withdrawn during the contact, the effect is left for Update to hide.
    if (!other || other->name() != NamesHolder::CARIES_1 || !IsUsable) return;
    ToolLinks::SetActive(_zondEffect.get(), false);
}

void ZondComponent::React(engine::GameObject* spot) {
    engine::SpriteRenderer* sprite = ToolLinks::Sprite(spot);
    if (!sprite) return;
    const float a = sprite->alpha();
    // The rate follows the alpha found now, so a spot starting at 0.7 goes to 0.45 and then to
    // -0.15, gone in two pokes.
    if (a > 0.85f)
        _healRate = 0.15f;
    else if (a > 0.6f)
        _healRate = 0.25f;
    else
        _healRate = 0.6f;
    const float alpha = a - _healRate;
    sprite->SetAlpha(alpha);
    // Reported on each poke, before the test for a finished spot.
    ToolLinks::Report(Disease::CARIES_PART_1);
    if (alpha <= 0) {
        ToolLinks::PlayEffect(spot->transform()->position());
        if (spot->activeSelf()) {
            spot->SetActive(false);
            ToolLinks::HideOutline(spot);
        }
    }
}

}  // namespace game::tools
