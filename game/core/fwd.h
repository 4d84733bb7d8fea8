#pragma once
// Forward declarations of the application core.

namespace game::core {

class Game;
class IManager;
class IAppState;
class IPlayerManager;
class ISceneManager;
class ITimerManager;
class IUIManager;
class IUIElement;
class IPopup;
class IButtonHandler;
class GameButton;
class GameApplication;
class GameSceneManager;
class TimerManager;
class PlayerManager;
class BaseUIManager;

}  // namespace game::core
