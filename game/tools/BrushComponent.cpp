/*
 * Rubs a dirt spot away a little per physics step. The trigger callbacks only remember which spot
 * is touched, through Touch; FixedUpdate does the work on that remembered spot by calling React.
 * React also refills the bubble countdown, which Update runs down and which hides the bubbles when
 * it ends.
 */
#include "game/tools/BrushComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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

ENGINE_REGISTER_COMPONENT(BrushComponent);

void BrushComponent::Start() {
    engine::GameObject* tool =
        transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _bubbles = ToolLinks::RequireChild(tool, NamesHolder::BUBBLE_POINT);
    ToolLinks::SetActive(_bubbles.get(), false);
    treatment::PositionHolder::SetBrushposition(tool->transform()->localPosition());
}

void BrushComponent::Update() {
    if (_stopAnimationTimer > 0) _stopAnimationTimer -= engine::Time::deltaTime();
    if (_stopAnimationTimer <= 0 && _bubbles && _bubbles->activeSelf()) _bubbles->SetActive(false);
}

void BrushComponent::FixedUpdate() {
    if (!IsUsable || !isInHand || !ToolLinks::IsPhase(Phase::TOOTH_BRUSH)) return;
    engine::GameObject* dirt = _cacheCollision.get();
    // A spot that React has switched off can stay cached, so the active check is what stops
    // further scrubbing and sound.
    if (!dirt || !dirt->activeInHierarchy()) return;
    ui::C_Audio::f_PlayPeriod();
    React(dirt);
}

void BrushComponent::Touch(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::DIRT) return;
    engine::GameObject* cached = _cacheCollision.get();
    // A live spot is kept while others are touched; only an empty or switched-off one gives way to
    // the newcomer.
    if (!cached || !cached->activeInHierarchy()) _cacheCollision = other->gameObject();
}

void BrushComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    Touch(other);
}

void BrushComponent::OnTriggerStay2D(engine::Collider2D* other) {
    Touch(other);
}

void BrushComponent::OnTriggerExit2D(engine::Collider2D* other) {
    // Other spots leaving change nothing; once the cached one goes, the next stay callback picks a
    // spot still touched.
    if (other && other->gameObject() == _cacheCollision.get()) _cacheCollision = {};
}

void BrushComponent::React(engine::GameObject* dirt) {
    _stopAnimationTimer = _timerValue;
    ToolLinks::Report(Disease::DIRT);
    ToolLinks::SetActive(_bubbles.get(), true);
    if (treatment::AlfaController::AlfaIn(ToolLinks::Sprite(dirt), 0.01f)) {
        ToolLinks::PlayEffect(dirt->transform()->position());
        dirt->SetActive(false);
        ToolLinks::Report(Disease::DIRT);
        ToolLinks::HideOutline(dirt);
    }
}

}  // namespace game::tools
