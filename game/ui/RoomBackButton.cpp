/*
 * Turns a button press into a one-way exit to the main menu, spread over several frames. OnBack
 * asks the current page for permission and then starts Leave, a routine that fades the screen,
 * waits and requests the load. Nothing here clears _leaving again, so the exit starts at most once
 * per component.
 */
#include "game/ui/RoomBackButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/Settings.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/Game.h"
#include "game/core/ISceneManager.h"
#include "game/core/IUIManager.h"
#include "game/ui/ChooseGamePage.h"
#include "game/ui/EffectController.h"
#include "game/ui/ObjectPath.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(RoomBackButton);

void RoomBackButton::Read(const engine::Settings& s) {
    s.Get("fadePanel", _fadePath);
}

void RoomBackButton::Start() {
    _button = engine::Require<engine::Button>(gameObject());
    _button->onClick.Add<&RoomBackButton::OnBack>(this);
}

void RoomBackButton::OnDestroy() {
    if (_button) _button->onClick.RemoveOwner(this);
}

void RoomBackButton::OnBack() {
    if (_leaving) return;
    auto* ui = core::Game::Instance().GetManager<core::IUIManager>();
    auto* page = dynamic_cast<ChooseGamePage*>(ui ? ui->GetCurrentPage() : nullptr);
    // A missing UI manager, no current page and a page of another type all end up as a null page
    // and count as busy.
    if (!page || !page->BeginLeaving()) {
        engine::Log::Info("Back to the main menu ignored: the room is busy");
        return;
    }
    _leaving = true;
    StartRoutine(Leave());
}

engine::Routine RoomBackButton::Leave() {
    engine::GameObject* panel = ObjectPath::Require(this, _fadePath);
    // Kept as a Ref because the loop below tests it again after each frame: if the graphic is
    // destroyed, the fade ends early and the load still follows.
    engine::Ref<engine::Graphic> fade = engine::Require<engine::Graphic>(panel);
    engine::SpriteReadiness::PrepareNow(
        treatment::Enumerators::SceneName(treatment::Enumerators::GameScene::_0_MAIN_MENU));
    while (fade && !EffectController::FadeIn(fade.get())) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{LOAD_DELAY};
    if (auto* scenes = core::Game::Instance().GetManager<core::ISceneManager>())
        scenes->StartLoadingNewScene(treatment::Enumerators::GameScene::_0_MAIN_MENU);
}

}  // namespace game::ui
