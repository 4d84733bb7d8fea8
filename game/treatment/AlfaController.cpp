/*
 * Steps a sprite's alpha and tells the caller when the fade is complete. The test uses the
 * unclamped result: 0.1 less 0.25 gives -0.15, so AlfaIn returns true. A null sprite throws.
 */
#include "game/treatment/AlfaController.h"

#include "engine/core/Errors.h"
#include "engine/media/SpriteRenderer.h"

namespace game::treatment {

bool AlfaController::AlfaIn(engine::SpriteRenderer* sprite, float value) {
    if (!sprite) throw engine::MissingObject("sprite to fade");
    const float alpha = sprite->alpha() - value;
    sprite->SetAlpha(alpha);
    return alpha <= 0;
}

bool AlfaController::AlfaOut(engine::SpriteRenderer* sprite, float value) {
    if (!sprite) throw engine::MissingObject("sprite to fade");
    const float alpha = sprite->alpha() + value;
    sprite->SetAlpha(alpha);
    return alpha >= 1;
}

}  // namespace game::treatment
