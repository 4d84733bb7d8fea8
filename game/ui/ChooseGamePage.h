#pragma once
// The waiting room's page (scene _1_CHOOSE_LEVEL, made by ChooseLevelUIManager).
//
// Intro: the screen fades up from black, the animals' choice objects appear, and 0.3 s later
// the camera glides from its starting x (the sum of the room's edge points' x, less 0.2)
// towards x -2.8 on the camera's authored curve, until it is at x 0.1 or less. Until then
// taps on animals are ignored; afterwards the room can be dragged and one animal chosen.
//
// Choice: the animal's seated object goes, its walk starts and the camera follows it; sound
// 0 at once, at 5 s sound 1 and the door opens, at 7 s sound 2 and the door closes, at 11 s
// the screen fades to black and 0.5 s after it is opaque the animal's scene is asked for.
// Later taps are ignored. An animal whose scene is not part of the game logs an error and
// leaves the room as it was.
//
// A locked animal with no rewarded ad ready opens the warning popup "Canvas/PanelWarning",
// which its own button "ButtonClose" closes. The popup and a rating prompt never show
// together: a rating panel on screen is switched off while the popup is open and comes back
// when it closes.

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/IButtonHandler.h"
#include "game/core/IPopup.h"
#include "game/core/IUIElement.h"
#include "game/core/OnTimerHandler.h"
#include "game/treatment/CameraFollow.h"
#include "game/treatment/Enumerators.h"
#include "game/treatment/ICameraFollowFunctionality.h"
#include "game/ui/IChooseGamePage.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game::core {
class ISceneManager;
class ITimerManager;
}  // namespace game::core

namespace game::treatment {
class CameraDrag;
class CameraMotionHelper;
}  // namespace game::treatment

namespace game::ui {

class ChooseGamePage : public core::IUIElement,
                       public IChooseGamePage,
                       public core::IButtonHandler,
                       public treatment::ICameraFollowFunctionality,
                       public core::IPopup {
  public:
    using GameScene = treatment::Enumerators::GameScene;

    static constexpr const char* DOOR_ACTION_TRIGGER = "DoorAction";
    static constexpr const char* CHARACTER_ANIMATION_TRIGGER = "isWalk";
    static constexpr float TICK = 0.01f;
    static constexpr float GLIDE_DELAY = 0.3f;
    static constexpr float GLIDE_TARGET_X = -2.8f;
    static constexpr float GLIDE_END_X = 0.1f;
    static constexpr float DOOR_OPEN_TIME = 5.0f;
    static constexpr float DOOR_CLOSE_TIME = 7.0f;
    static constexpr float FADE_TIME = 11.0f;
    static constexpr float START_SCENE_DELAY = 0.5f;
    static constexpr float POPUP_SECONDS = 0.25f;

    ChooseGamePage();
    ~ChooseGamePage() override;

    // --- IUIElement ---
    // Finds the room's objects (engine::MissingObject when one is missing), switches the walks
    // off, disables the drag and puts the camera at its starting x.
    void Init() override;
    void Update() override;
    void Show() override;
    void Hide() override;

    // --- IChooseGamePage ---
    void ButtonClickHandler(AnimalTypes type, engine::GameObject* button) override;
    // --- IButtonHandler: the page has no buttons of its own ---
    void ExecuteButton(engine::GameObject*, const std::any&) override {}
    // --- ICameraFollowFunctionality ---
    void SwitchFollowPossibility() override;
    bool IsFollowing() override;
    bool IsScrollingNow() override;
    // --- IPopup ---
    void EnablePopup() override;
    void DisablePopup() override {}

    // The animal scene a choice leads to.
    static GameScene SceneOf(AnimalTypes type);

    // The way out of the room (its back button): refused while the intro runs, an animal walks
    // or the room is already being left; once taken, taps on animals and drags of the room
    // are ignored.
    bool BeginLeaving();

    bool isLevelChoosed() const { return _isLevelChoosed; }
    bool isStartMotionActive() const { return _isStartMotionActive; }
    float maxCamPoint() const { return _maxCamPoint; }

  private:
    struct Animal;
    const Animal* AnimalOf(AnimalTypes type) const;

    void MakeFadeOut(const core::TimerParameters&);
    void StartCameraMotion(const core::TimerParameters&);
    void SetAnimlsToQueue();
    void CallCharactor(const core::TimerParameters& p);
    void StartWalk(engine::Animator* animator, engine::GameObject* button);
    void OpenDoor(const core::TimerParameters&);
    void CloseDoor(const core::TimerParameters&);
    void StartFade(const core::TimerParameters&);
    void MakeFadeIn(const core::TimerParameters&);
    void StartScene(const core::TimerParameters&);
    void GlideStep();
    void SetAside(engine::GameObject* panel);
    void ClosePopup();

    engine::Ref<engine::GameObject> _selfPage;
    engine::Ref<engine::GameObject> _popup;
    engine::Ref<engine::Button> _popupClose;
    std::vector<engine::Ref<engine::GameObject>> _setAside;  // panels the popup switched off
    engine::Ref<engine::GameObject> _room;
    engine::Ref<engine::Animator> _door;
    engine::Ref<engine::GameObject> _leftBlockPoint, _rightBlockPoint;
    engine::Ref<engine::Animator> _doctorWalk;
    std::unique_ptr<Animal[]> _animals;
    engine::Ref<engine::Image> _fadePanel;
    engine::Ref<engine::GameObject> _camera;
    engine::Ref<treatment::CameraDrag> _cameraDrag;
    engine::Ref<treatment::CameraMotionHelper> _motion;

    core::ITimerManager* _timer = nullptr;
    core::ISceneManager* _scene = nullptr;
    std::unique_ptr<treatment::CameraFollow> _follow;
    float _maxCamPoint = 0;
    float _speed = 8.0f;
    bool _isLevelChoosed = false;
    bool _isStartMotionActive = false;
    GameScene _phaseToLoad = GameScene::_1_CHOOSE_LEVEL;
};

}  // namespace game::ui
