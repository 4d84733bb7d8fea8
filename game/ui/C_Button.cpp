/*
 * Plays the press of a button as a routine, so f_Click returns the type at once while the squeeze
 * and what follows it come later.
 */
#include "game/ui/C_Button.h"

#include "game/services/IAPManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(C_Button);

void C_Button::Read(const engine::Settings& s) {
    int type = static_cast<int>(me_typeBut);
    if (s.Get("me_typeBut", type)) {
        // Checked before the cast, so that only declared TypeBut values are meant to reach
        // me_typeBut.
        if (type < 0 || type > static_cast<int>(TypeBut::butRemoveAds))
            s.Fail("button type must be 0 to 3", "me_typeBut");
        me_typeBut = static_cast<TypeBut>(type);
    }
    s.Get("m_scalePress", m_scalePress);
}

C_Button::TypeBut C_Button::f_Click() {
    StartRoutine(Press());
    return me_typeBut;
}

engine::Routine C_Button::Press() {
    transform()->SetLocalScale({m_scalePress, m_scalePress, 1});
    co_await engine::WaitSeconds{PRESS_TIME};
    transform()->SetLocalScale({1, 1, 1});
    // Listeners hear of the press before the purchase starts, and also when there is no store.
    PressFinished.Raise(this);
    // Every scene button of this kind is the remove-ads button.
    if (auto* store = services::IAPManager::Instance()) store->Purchase();
}

}  // namespace game::ui
