/*
 * Switches an authored panel on or off once at start, judging by two stored preferences and the
 * review flag. Read must have supplied the path before Start resolves it.
 */
#include "game/ui/CheckToShowRate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/GameConfig.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(CheckToShowRate);

bool CheckToShowRate::ShouldShow() {
    return engine::PlayerPrefs::GetInt(RATE_US_KEY, 0) == 0 &&
           engine::PlayerPrefs::GetInt(PLAY_GAME_KEY, 0) > 1 && !ads::GameConfig::InReview;
}

void CheckToShowRate::Read(const engine::Settings& s) {
    s.Get("panelRate", _panelPath);
}

// A panelRate that is already set wins over the path; with neither, nothing is switched.
void CheckToShowRate::Start() {
    if (!panelRate && !_panelPath.empty()) panelRate = ObjectPath::Require(this, _panelPath);
    if (panelRate) panelRate->SetActive(ShouldShow());
}

}  // namespace game::ui
