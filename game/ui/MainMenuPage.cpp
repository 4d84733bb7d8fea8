/*
 * Finds the menu's objects, routes taps to handlers and runs the fades as timer callbacks. Init
 * must come first, because Show and the fades use _timer without a check. Show starts MakeFadeOut;
 * a press on play replaces it with MakeFadeIn, which ends by setting a single ChangeScene. The
 * timer manager is given a method and an object for each callback, and the same pair is used to
 * stop it.
 */
#include "game/ui/MainMenuPage.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/SpriteReadiness.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/ISceneManager.h"
#include "game/core/ITimerManager.h"
#include "game/ui/EffectController.h"
#include "game/ui/LinkNotice.h"
#include "game/ui/ParentGate.h"

namespace game::ui {

GAME_REGISTER_PAGE(MainMenuPage);

// Asks the game for its timers instead of using _timer, since at this point the game or its
// manager may be gone, or Init may never have run. All three callbacks are stopped because the
// page does not record which of them is pending.
MainMenuPage::~MainMenuPage() {
    core::Game* game = core::Game::Existing();
    auto* timers = game ? game->GetManager<core::ITimerManager>() : nullptr;
    if (!timers) return;
    timers->StopTimer(core::OnTimerHandler::Of<&MainMenuPage::MakeFadeOut>(this));
    timers->StopTimer(core::OnTimerHandler::Of<&MainMenuPage::MakeFadeIn>(this));
    timers->StopTimer(core::OnTimerHandler::Of<&MainMenuPage::ChangeScene>(this));
}

void MainMenuPage::Init() {
    engine::World& world = engine::World::Get();
    _selfPage = world.Find("Game");
    if (!_selfPage) throw engine::MissingObject("no object Game");
    engine::GameObject* page = _selfPage.get();
    _playButton = engine::Require(page, "Background/ZezizazButton");
    engine::GameObject* site = engine::Require(page, "Background/UI/SiteButton");
    engine::GameObject* market = engine::Require(page, "Background/UI/MarketButton");
    engine::GameObject* exit = engine::Require(page, "Background/UI/ExitButton");
    _soundButton = engine::Require(page, "Background/UI/SoundButton");
    // The panel lies under the canvas, not under "Game", so it is looked up from the world.
    engine::GameObject* fade = world.Find("Canvas/MainMenuPage/FadePanel");
    _fadePanel = fade ? fade->GetComponent<engine::Image>() : nullptr;
    if (!_fadePanel) throw engine::MissingObject("no image Canvas/MainMenuPage/FadePanel");
    _timer = core::Game::Instance().GetManager<core::ITimerManager>();
    if (!_timer) throw engine::MissingObject("no timer manager");

    // Cleared first, so a repeated Init does not leave each button in the list twice. The handlers
    // capture this, so the page must not be moved or copied while the list is in use.
    _buttons.clear();
    _buttons.emplace_back(_playButton.get(),
                          [this](const std::any& d) { OnPlayButtonClickEventHandler(d); });
    _buttons.emplace_back(site, [this](const std::any& d) { OnSiteButtonClickEventHandler(d); });
    _buttons.emplace_back(market,
                          [this](const std::any& d) { OnMarketButtonClickEventHandler(d); });
    _buttons.emplace_back(exit, [this](const std::any& d) { OnExitButtonClickEventHandler(d); });
}

void MainMenuPage::Show() {
    if (_selfPage) _selfPage->SetActive(true);
    // Repeats every 0.01 s until MakeFadeOut stops it. Hide does not stop it.
    _timer->AddTimer(core::OnTimerHandler::Of<&MainMenuPage::MakeFadeOut>(this), {}, TICK, true);
}

void MainMenuPage::Hide() {
    if (_selfPage) _selfPage->SetActive(false);
}

void MainMenuPage::ExecuteButton(engine::GameObject* button, const std::any& data) {
    core::GameButton::Dispatch(_buttons, button, data);
}

// The fade names speak of the panel, not the menu: fading the panel out uncovers the menu, and
// fading it in covers the screen. A true result is taken as the end of the fade.
void MainMenuPage::MakeFadeOut(const core::TimerParameters&) {
    if (EffectController::FadeOut(_fadePanel.get()))
        _timer->StopTimer(core::OnTimerHandler::Of<&MainMenuPage::MakeFadeOut>(this));
}

void MainMenuPage::MakeFadeIn(const core::TimerParameters&) {
    if (!EffectController::FadeIn(_fadePanel.get())) return;
    // The repeating timer has to stop here. Otherwise each later tick would find the panel opaque
    // and set another ChangeScene.
    _timer->StopTimer(core::OnTimerHandler::Of<&MainMenuPage::MakeFadeIn>(this));
    _timer->AddTimer(core::OnTimerHandler::Of<&MainMenuPage::ChangeScene>(this), {},
                     CHANGE_SCENE_DELAY, false);
}

void MainMenuPage::ChangeScene(const core::TimerParameters&) {
    core::Game::Instance().GetManager<core::ISceneManager>()->StartLoadingNewScene(
        core::ISceneManager::GameScene::_1_CHOOSE_LEVEL);
}

void MainMenuPage::OnPlayButtonClickEventHandler(const std::any&) {
    if (_playButton) _playButton->SetActive(false);
    // The waiting room's pictures are made while the screen fades to black.
    engine::SpriteReadiness::PrepareNow(
        treatment::Enumerators::SceneName(core::ISceneManager::GameScene::_1_CHOOSE_LEVEL));
    // The fade-out may still run when play comes early; the fade to black takes over.
    _timer->StopTimer(core::OnTimerHandler::Of<&MainMenuPage::MakeFadeOut>(this));
    _timer->AddTimer(core::OnTimerHandler::Of<&MainMenuPage::MakeFadeIn>(this), {}, TICK, true);
}

// Both links leave the game: a grown-up answers the parent gate first. A link that nothing
// here can open says so for a moment.
void MainMenuPage::OnSiteButtonClickEventHandler(const std::any&) {
    // The callback captures nothing of the page, so it does not depend on the page still existing
    // when the answer comes.
    ParentGate::Ask("site", [] { LinkNotice::Open(SITE_URL); });
}

void MainMenuPage::OnMarketButtonClickEventHandler(const std::any&) {
    ParentGate::Ask("market", [] { LinkNotice::Open(MARKET_URL); });
}

void MainMenuPage::OnExitButtonClickEventHandler(const std::any&) {
    engine::Application::Get().Quit();
}

}  // namespace game::ui
