#pragma once
// The main menu's page (scene _0_MAIN_MENU, made by MainMenuUIManager): fades the menu in,
// starts the game from the dentist button, opens the publisher's site or the game's store
// page (each behind the parent gate), or quits. Its buttons are scene objects under "Game" whose
// tap forwarders call ExecuteButton; the sound button under "Background/UI" has no action here.
//
// Play switches its button off (so a second tap cannot reach it), fades the screen to black
// and, 0.5 s after the panel is opaque, asks for the choose-animal scene.

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/GameButton.h"
#include "game/core/IButtonHandler.h"
#include "game/core/IUIElement.h"
#include "game/core/OnTimerHandler.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game::core {
class ITimerManager;
}

namespace game::ui {

class MainMenuPage : public core::IUIElement, public core::IButtonHandler {
  public:
    static constexpr const char* SITE_URL = "https://www.zozirar.com/";
    static constexpr const char* MARKET_URL = "market://details?q=pname:com.zozirar.kidsdentist";
    static constexpr float TICK = 0.01f;
    static constexpr float CHANGE_SCENE_DELAY = 0.5f;

    // Stops the page's timers (they would otherwise outlive it when its scene is left early).
    ~MainMenuPage() override;

    // Finds "Game", its buttons and "Canvas/MainMenuPage/FadePanel"; engine::MissingObject
    // when one is missing.
    void Init() override;
    void Update() override {}
    void Show() override;
    void Hide() override;
    void ExecuteButton(engine::GameObject* button, const std::any& data) override;

  private:
    void MakeFadeOut(const core::TimerParameters&);
    void MakeFadeIn(const core::TimerParameters&);
    void ChangeScene(const core::TimerParameters&);
    void OnPlayButtonClickEventHandler(const std::any&);
    void OnSiteButtonClickEventHandler(const std::any&);
    void OnMarketButtonClickEventHandler(const std::any&);
    void OnExitButtonClickEventHandler(const std::any&);

    engine::Ref<engine::GameObject> _selfPage;
    engine::Ref<engine::GameObject> _playButton;
    engine::Ref<engine::GameObject> _soundButton;
    engine::Ref<engine::Image> _fadePanel;
    core::ITimerManager* _timer = nullptr;
    std::vector<core::GameButton> _buttons;
};

}  // namespace game::ui
