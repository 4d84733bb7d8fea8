/*
 * Keeps one child object's active flag equal to ParentGateLock::IsLocked() by asking the lock
 * again on each Update, so no event from the lock is needed.
 */
#include "game/ui/GateClockBadge.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/core/Settings.h"
#include "game/ui/ParentGateLock.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(GateClockBadge);

void GateClockBadge::Read(const engine::Settings& s) {
    s.Get("clock", clockPath_);
}

void GateClockBadge::Awake() {
    clock_ = engine::Require(gameObject(), clockPath_);
    Show();
}

void GateClockBadge::OnEnable() {
    Show();
}

void GateClockBadge::Update() {
    Show();
}

void GateClockBadge::Show() {
    engine::GameObject* clock = clock_.get();
    if (!clock) return;
    const bool resting = ParentGateLock::IsLocked();
    // Switched only on a difference, so SetActive is not called on frames where nothing changed.
    if (clock->activeSelf() != resting) clock->SetActive(resting);
}

}  // namespace game::ui
