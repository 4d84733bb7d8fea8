#pragma once
// How the tool components reach the level: the current treatment page, the gameplay manager
// and the timer manager of the registry, looked up at each use (a scene's managers are
// replaced when the next scene's state is installed, so no tool keeps a pointer to them),
// and the small scene chores every tool shares.
//
// Without a registered manager or page the calls do nothing (and a phase test fails): a tool
// lying in a scene that has no level works on nothing.

#include <string_view>

#include "engine/core/Math.h"
#include "game/treatment/Enumerators.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game::core {
class IButtonHandler;
class ITimerManager;
}  // namespace game::core

namespace game::treatment {
class IGamepageFunctionality;
class IGameplayManager;
}  // namespace game::treatment

namespace game::tools {

class ToolLinks {
  public:
    using GamePhases = treatment::Enumerators::GamePhases;
    using TypeOfDisease = treatment::Enumerators::TypeOfDisease;

    // The UI manager's current page as a treatment page; null when it is none.
    static treatment::IGamepageFunctionality* Page();
    static core::IButtonHandler* ButtonHandler();
    static treatment::IGameplayManager* Gameplay();
    static core::ITimerManager* Timers();

    // The gameplay manager's current phase is `phase`.
    static bool IsPhase(GamePhases phase);
    // One unit of work to the gameplay manager.
    static void Report(TypeOfDisease type);
    // The page's celebration at `position`.
    static void PlayEffect(engine::Vector3 position);
    static void BinControll(bool value);

    // Hides the hint outline of a treated spot (its C_OutSidePart), when it has one.
    static void HideOutline(engine::GameObject* spot);
    // The sprite renderer on obj (null-safe).
    static engine::SpriteRenderer* Sprite(engine::GameObject* obj);
    // A sprite's drawing order, set and read (null-safe; a missing sprite reads 0).
    static void Order(engine::SpriteRenderer* s, int order);
    static int OrderOf(const engine::SpriteRenderer* s);
    // Switches obj on or off (null-safe).
    static void SetActive(engine::GameObject* obj, bool on);
    // The child at `path` under obj, null when absent (inactive children included).
    static engine::GameObject* Child(engine::GameObject* obj, std::string_view path);
    // Like Child, but a missing child throws engine::MissingObject naming the tool and path.
    static engine::GameObject* RequireChild(engine::GameObject* obj, std::string_view path);
};

}  // namespace game::tools
