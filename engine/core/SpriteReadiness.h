#pragma once
// The one question a scene change asks before it shows the new scene: are its pictures
// ready? A window that rasterises on a worker plugs its renderer in (SpritePreparer); the
// scene changes tell it which scene comes next (at the load request, and earlier from a fade
// that knows) and when the new one went live. The screen fades that uncover a scene hold
// while the answer is no, so the player never sees a picture appear late and no frame waits
// for one.
//
// Without a preparer (headless runs, tests, pictures rasterised when a shot is taken) the
// answer is always yes, so nothing in the game depends on a worker's timing there.

#include <string_view>

#include "engine/core/fwd.h"

namespace engine {

class SpritePreparer;

class SpriteReadiness {
  public:
    explicit SpriteReadiness(World&) {}

    // Null: none (always ready). The preparer outlives its use or is unplugged first.
    void SetPreparer(SpritePreparer* preparer) { preparer_ = preparer; }
    SpritePreparer* preparer() const { return preparer_; }

    void Prepare(std::string_view sceneName);
    void SceneChanged();
    bool Ready() const;

    // The current world's answer (yes without a world).
    static bool ReadyNow();
    // Asks the current world's preparer for a scene's pictures (nothing without a world).
    static void PrepareNow(std::string_view sceneName);

  private:
    SpritePreparer* preparer_ = nullptr;
};

}  // namespace engine
