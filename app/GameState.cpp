/*
 * Copies a few facts about the running game into a JSON object, each under its own key. The
 * managers come from the game's registry and the countdown from the Timer objects in the world. A
 * key whose source is missing is left untouched, so whoever reads the object must expect absent
 * keys.
 */
#include "app/GameState.h"

#include <string>

#include "engine/core/World.h"
#include "game/core/Game.h"
#include "game/treatment/BaseProgressManager.h"
#include "game/treatment/Enumerators.h"
#include "game/treatment/IGameplayManager.h"
#include "game/ui/Timer.h"

namespace app {

void AddGameState(nlohmann::json& out) {
    using game::treatment::Enumerators;
    auto& registry = game::core::Game::Instance();
    if (auto* play = registry.GetManager<game::treatment::IGameplayManager>())
        out["phase"] = std::string(Enumerators::PhaseName(play->GetCurrentGameState()));
    if (auto* progress = dynamic_cast<game::treatment::BaseProgressManager*>(
            registry.GetManager<game::treatment::IPlayerProgressManager>())) {
        int step = progress->CurrentState();
        out["step"] = step;
        const auto& steps = progress->StateData();
        // A step outside the list is still reported, but without an icon: with 5 entries, step 5
        // fails this test.
        if (step >= 0 && step < static_cast<int>(steps.size()))
            out["icon"] = steps[static_cast<size_t>(step)].IconPath;
    }
    // The active scene's own countdown (an earlier level's may still be on its way out).
    if (engine::World* world = engine::World::Current())
        for (auto* countdown : world->FindObjectsOfType<game::ui::Timer>())
            if (countdown->BelongsToActiveScene()) {
                out["countdown"] = countdown->remainingDuration;
                break;
            }
}

}  // namespace app
