/*
 * Keeps the highlights in a list whose positions are the numbers callers use. Waking fills the
 * list from the paths; starting then publishes this object as the live registry and hides what the
 * list holds.
 */
#include "game/ui/C_OutSides.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/ui/C_OutSide.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(C_OutSides);

engine::Ref<C_OutSides> C_OutSides::mc_this;

void C_OutSides::Read(const engine::Settings& s) {
    s.Get("mmc_outSides", _paths);
}

void C_OutSides::Awake() {
    // Without paths, entries set beforehand stay.
    if (_paths.empty()) return;
    mmc_outSides.clear();
    for (const std::string& p : _paths) {
        // An empty path still takes a place, so later numbers do not shift: in "Spot0", "",
        // "Spot2" the last stays number 2.
        if (p.empty()) {
            mmc_outSides.emplace_back();
            continue;
        }
        auto* outSide = ObjectPath::Require(this, p)->GetComponent<C_OutSide>();
        if (!outSide) throw engine::MissingObject(engine::Str("no highlight on ", p));
        mmc_outSides.emplace_back(outSide);
    }
}

void C_OutSides::Start() {
    f_Init();
}

void C_OutSides::f_Init() {
    // The registry initialised last is the one instance() returns.
    mc_this = this;
    f_HideAll();
}

void C_OutSides::f_HideAll() {
    for (auto& outSide : mmc_outSides)
        if (outSide) outSide->f_Hide();
}

void C_OutSides::f_Show(const std::vector<int>& _listIndexShow) {
    for (int index : _listIndexShow) {
        // With three entries 0 to 2 are valid; a bad number is logged and the rest are still
        // shown.
        if (index < 0 || index >= static_cast<int>(mmc_outSides.size())) {
            engine::Log::Warning(engine::Str("C_OutSides: no highlight number ", index));
            continue;
        }
        if (C_OutSide* outSide = mmc_outSides[index].get()) outSide->f_Show();
    }
}

}  // namespace game::ui
