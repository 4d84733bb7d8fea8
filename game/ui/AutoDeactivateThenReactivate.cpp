/*
 * Resolves the target once in Awake, then starts an off-wait-on routine from OnEnable each time
 * the component is enabled.
 */
#include "game/ui/AutoDeactivateThenReactivate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(AutoDeactivateThenReactivate);

void AutoDeactivateThenReactivate::Read(const engine::Settings& s) {
    s.Get("targetObject", _targetPath);
    s.Get("delay", delay);
}

void AutoDeactivateThenReactivate::Awake() {
    // With an empty path targetObject is left as it was, and if it is null OnEnable starts
    // nothing.
    if (!_targetPath.empty()) targetObject = ObjectPath::Require(this, _targetPath);
}

void AutoDeactivateThenReactivate::OnEnable() {
    if (targetObject) StartRoutine(DeactivateThenReactivate());
}

engine::Routine AutoDeactivateThenReactivate::DeactivateThenReactivate() {
    targetObject->SetActive(false);
    co_await engine::WaitSeconds{delay};
    // Fetched again after the wait, since the target may have gone in the meantime.
    if (engine::GameObject* target = targetObject.get()) target->SetActive(true);
}

}  // namespace game::ui
