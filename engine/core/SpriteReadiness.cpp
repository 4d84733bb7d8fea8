/*
 * Passes scene-change calls on to a plugged-in preparer and counts as ready when there is none;
 * the static forms go through the current world and treat a missing world like a missing preparer.
 */
#include "engine/core/SpriteReadiness.h"

#include "engine/core/SpritePreparer.h"
#include "engine/core/World.h"

namespace engine {

void SpriteReadiness::Prepare(std::string_view sceneName) {
    if (preparer_) preparer_->Prepare(sceneName);
}

void SpriteReadiness::SceneChanged() {
    if (preparer_) preparer_->SceneChanged();
}

bool SpriteReadiness::Ready() const {
    return !preparer_ || preparer_->Ready();
}

bool SpriteReadiness::ReadyNow() {
    World* world = World::Current();
    return !world || world->Service<SpriteReadiness>().Ready();
}

void SpriteReadiness::PrepareNow(std::string_view sceneName) {
    if (World* world = World::Current()) world->Service<SpriteReadiness>().Prepare(sceneName);
}

}  // namespace engine
