/*
 * Keeps the list of running tweens and steps them from a snapshot, so callbacks may start or kill
 * tweens during the pass. Dead tweens stay in the list until the end of an update, which is why
 * the lookups by target also test alive.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {

TweenRunner::TweenRunner(World& world) : world_(world) {
    world_.AddSystem(this);
    tweens_.reserve(32);
    scratch_.reserve(32);
}

TweenRunner::~TweenRunner() {
    world_.RemoveSystem(this);
}

Tween TweenRunner::Start(std::shared_ptr<TweenState> s) {
    s->world = &world_;
    tweens_.push_back(s);
    return Tween(std::move(s));
}

void TweenRunner::KillTarget(const void* target, bool complete) {
    // Copy: a kill callback may start or kill other tweens.
    std::vector<std::shared_ptr<TweenState>> hit;
    for (auto& s : tweens_)
        if (s->alive && s->target == target) hit.push_back(s);
    for (auto& s : hit) Tween(s).Kill(complete);
}

int TweenRunner::CountTarget(const void* target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& s) {
        return s->alive && s->target == target;
    }));
}

void TweenRunner::Update() {
    const TimeState& t = world_.time();
    // Start may grow tweens_ during the loop and invalidate its iterators; the snapshot is
    // unaffected and its shared pointers keep each state alive.
    scratch_.assign(tweens_.begin(), tweens_.end());
    for (auto& s : scratch_) Tween::Advance(*s, s->unscaled ? t.unscaledDeltaUs : t.deltaUs);
    scratch_.clear();
    std::erase_if(tweens_, [](const auto& s) { return !s->alive; });
}

}  // namespace engine
