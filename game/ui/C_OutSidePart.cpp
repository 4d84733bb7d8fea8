/*
 * Links a spot to its highlight: the path from the settings is resolved on waking, and f_Hide is
 * passed on to the C_OutSide found there.
 */
#include "game/ui/C_OutSidePart.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/ui/C_OutSide.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(C_OutSidePart);

void C_OutSidePart::Read(const engine::Settings& s) {
    s.Get("mc_outSite", _outSitePath);
}

void C_OutSidePart::Awake() {
    // Without a path, mc_outSite stays as it was, so the link is optional.
    if (_outSitePath.empty()) return;
    mc_outSite = ObjectPath::Require(this, _outSitePath)->GetComponent<C_OutSide>();
    if (!mc_outSite) throw engine::MissingObject(engine::Str("no highlight on ", _outSitePath));
}

void C_OutSidePart::f_Hide() {
    if (C_OutSide* outSide = mc_outSite.get()) outSide->f_Hide();
}

}  // namespace game::ui
