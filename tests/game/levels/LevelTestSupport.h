#pragma once
// A child who plays one animal's level through the pointer on the authored scene: the hand
// (press, carry, stay, idle), what the child sees (the step's tool, the open spots), one turn
// with a tool and a whole round to the end panel. Each level's round names its scene, its
// tools and what working with each of them looks like; each seed is one such child.

#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Math.h"
#include "engine/input/PointerInput.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/Enumerators.h"
#include "game/treatment/IGameplayManager.h"
#include "game/treatment/IPlayerProgressManager.h"
#include "game/treatment/TreatmentTestSupport.h"

namespace engine {
class GameObject;
}

namespace level_test {

// The scene file assets/scenes/<name>.json as text (empty when missing).
std::string ReadScene(const char* name);
// Loads the level's scene with the sound player the start scene keeps alive (the main menu's
// "Audio"), makes it the current game scene and adds the registry driver; the level's game
// state is the caller's to set. False when the scene did not load.
bool LoadLevelScene(testing_support::TestWorld& world, const char* scene,
                    game::treatment::Enumerators::GameScene id);

// The level's parts as the running game has them: the UI manager's current page, the
// registry's gameplay and progress managers (null when absent or of another class).
template <class Page>
Page* CurrentPage() {
    auto* ui = game::core::Game::Instance().GetManager<game::core::IUIManager>();
    return ui ? dynamic_cast<Page*>(ui->GetCurrentPage()) : nullptr;
}
template <class Manager>
Manager* CurrentGameplay() {
    return dynamic_cast<Manager*>(
        game::core::Game::Instance().GetManager<game::treatment::IGameplayManager>());
}
template <class Progress>
Progress* CurrentProgress() {
    return dynamic_cast<Progress*>(
        game::core::Game::Instance().GetManager<game::treatment::IPlayerProgressManager>());
}
// The object at path below the level root "Game" (null when absent), and whether it is there
// and active.
engine::GameObject* LevelObject(const testing_support::TestWorld& world, const std::string& path);
bool LevelObjectActive(const testing_support::TestWorld& world, const std::string& path);
// The parts the trace has seen end ("part" n), in order.
std::vector<int> PartsEnded(const treatment_test::TraceLog& trace);

// Each tool: the spots it works on and where its working end is from the finger in hand.
struct ToolWay {
    const char* tool;
    const char* spot;
    engine::Vector2 reach;
};

class ChildRound : public ::testing::TestWithParam<unsigned> {
  protected:
    ChildRound();
    ~ChildRound() override;

    // The level's scene with the main menu's "Audio", as the current game scene, with the
    // registry driver; the level's game state is the caller's to set.
    void LoadLevel(const char* scene, game::treatment::Enumerators::GameScene id);

    // --- the child's hand ---
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    bool Chance(float p) { return Uniform(0, 1) < p; }
    void Push(engine::PointerAction a);
    void Down(engine::Vector2 p);
    void Up(engine::Vector2 p);
    // The finger moves to `to` at about 6 units a second.
    void Carry(engine::Vector2 to);
    void Stay(float seconds);
    void Idle(float seconds) { world.Step(static_cast<int>(seconds * 60)); }

    // --- what the child sees ---
    std::string StepTool() const;
    // A spot still to be worked on: active, with its collider on (or none).
    virtual bool Open(engine::GameObject* spot) const;
    // The tool of that name the child reaches for.
    virtual engine::GameObject* Tool(const char* name);
    engine::GameObject* AnySpot(const char* name);
    engine::Vector2 Where(engine::GameObject* go) const;
    engine::Vector2 Beside() { return {Uniform(-3, 3), Uniform(-2, 1.5f)}; }

    // One turn with a tool: pick it up, work (or, a wrong tool or by chance, wave it about
    // beside the teeth), let go.
    void Turn(const ToolWay& way, bool right);
    // Working on spot with the tool in hand: carried there and held a while.
    virtual void Work(const ToolWay& way, engine::GameObject* tool, engine::GameObject* spot);
    // Brushing: to the spot, then rubbing sideways.
    void Rub(const ToolWay& way, engine::GameObject* spot);
    // The tweezers: a piece picked up, mostly carried to the bin.
    void Tweeze(const ToolWay& way, engine::GameObject* tool, engine::GameObject* spot);

    // The child plays up to `turns` turns, mostly with the step's tool, sometimes another
    // one, sometimes looking out of the window; then the ending plays out by itself. The
    // end panel opens once, with exactly these report counts and parts.
    void PlayToTheEnd(const std::vector<ToolWay>& tools, int turns,
                      const std::map<std::string, int>& reports, const std::vector<int>& parts);

    testing_support::TestWorld world{1.0 / 60.0};
    engine::PrefsStore prefs;
    treatment_test::TraceLog trace;
    std::mt19937 rng;
    engine::Vector2 finger{};
};

}  // namespace level_test
