/*
 * Keeps the list of enabled animators and ticks those still active with the world's frame time;
 * construction and destruction tie it to the world's update.
 */
#include "engine/media/AnimatorSystem.h"
#include "engine/core/ErrorBoundary.h"

#include <algorithm>

#include "engine/media/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
    world_.AddSystem(this);
}

AnimatorSystem::~AnimatorSystem() {
    world_.RemoveSystem(this);
}

void AnimatorSystem::Add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end())
        animators_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    std::erase(animators_, a);
}

void AnimatorSystem::Update() {
    // Walks a copy, because a tick can switch objects on or off and so call Add or Remove on
    // animators_; an animator added meanwhile waits for the next Update.
    scratch_.assign(animators_.begin(), animators_.end());
    int64_t dt = world_.time().deltaUs;
    for (Animator* a : scratch_) {
        // An earlier animator may have switched this one's object off during the pass.
        if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) continue;
        if (!a->isActiveAndEnabled()) continue;
        ErrorBoundary::Guard(a, "Animator", [&] { a->Tick(dt); });
    }
}

}  // namespace engine
