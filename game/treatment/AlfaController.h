#pragma once
// Fading a sprite by steps. The alpha may leave [0, 1]: a spot worn away below 0 stays
// there, and the caller switches it off when a step reports it gone.

namespace engine {
class SpriteRenderer;
}

namespace game::treatment {

class AlfaController {
  public:
    // alpha -= value; true when the new alpha is at most 0.
    static bool AlfaIn(engine::SpriteRenderer* sprite, float value);
    // alpha += value; true when the new alpha is at least 1.
    static bool AlfaOut(engine::SpriteRenderer* sprite, float value);
};

}  // namespace game::treatment
