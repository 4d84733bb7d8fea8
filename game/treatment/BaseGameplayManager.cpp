/*
 * Runs a level's treatment as a list of phases with one index into it. A report enters through
 * UpdatePlayerProgress, goes to the level's own counting, and comes back through CountReport and
 * Advance, which move the progress bar, the page and the phase index. StartPhases has to run
 * first, since it fills the list and the progress and page pointers; while those are null, the
 * calls to them are skipped.
 */
#include "game/treatment/BaseGameplayManager.h"

#include "game/ads/AdManager.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::treatment {

namespace {
void TracePhase(int index, Enumerators::GamePhases phase, bool last) {
    if (!engine::Trace::enabled("phase")) return;
    engine::TraceEvent e("phase");
    e.Int("index", index).Str("name", std::string(Enumerators::PhaseName(phase)));
    if (last) e.Bool("last", true);
    engine::Trace::Emit(e);
}
}  // namespace

Enumerators::GamePhases BaseGameplayManager::GetCurrentGameState() const {
    if (_gamePhases.empty()) return GamePhases::TOOTH_BRUSH;
    if (_currentGamePhase < 0 || static_cast<size_t>(_currentGamePhase) >= _gamePhases.size())
        return _gamePhases[0];
    return _gamePhases[static_cast<size_t>(_currentGamePhase)];
}

void BaseGameplayManager::UpdatePlayerProgress(TypeOfDisease type) {
    if (engine::Trace::enabled("report"))
        engine::Trace::Emit(
            engine::TraceEvent("report").Str("type", std::string(Enumerators::DiseaseName(type))));
    OnPlayerProgress(type);
}

// The page is taken once, here, so it must already be the current one; a page without
// IGamepageFunctionality gives null. The phase index is not reset.
void BaseGameplayManager::StartPhases(std::vector<GamePhases> phases) {
    _gamePhases = std::move(phases);
    _isInited = true;
    core::Game& game = core::Game::Instance();
    _progress = game.GetManager<IPlayerProgressManager>();
    auto* ui = game.GetManager<core::IUIManager>();
    _gamePage = ui ? dynamic_cast<IGamepageFunctionality*>(ui->GetCurrentPage()) : nullptr;
}

// The phase moves first, so PhaseCompleted takes the old tool out of play at once, while the bar's
// own step change follows a second later.
void BaseGameplayManager::Advance() {
    SetNextGamePhase();
    if (_progress) _progress->SetNextState();
}

// With goal 3, Exactly returns true on the third report only, AtOrAbove on the third, fourth and
// later ones, and AtGoal then notifies the page each time too.
bool BaseGameplayManager::CountReport(int& counter, int goal, PageNotice notice, GoalReach reach) {
    if (_progress) _progress->UpdateProgress();
    ++counter;
    if (notice == PageNotice::EveryReport) NotifyPage();
    const bool reached = reach == GoalReach::Exactly ? counter == goal : counter >= goal;
    if (!reached) return false;
    if (notice == PageNotice::AtGoal) NotifyPage();
    return true;
}

void BaseGameplayManager::NotifyPage() {
    if (_gamePage) _gamePage->PlayerProgressUpdated(1);
}

void BaseGameplayManager::Ready() {
    if (_gamePage) _gamePage->SetReadyToChangeState(true);
}

void BaseGameplayManager::SetNextGamePhase() {
    const int count = static_cast<int>(_gamePhases.size());
    // With three phases, index 2 fails this test (3 < 3) and stays 2.
    if (_currentGamePhase + 1 < count) {
        engine::Log::Info(">>>>>>>>>>>>SetNextGamePhase");
        ++_currentGamePhase;
        TracePhase(_currentGamePhase, GetCurrentGameState(), false);
    } else {
        // The last phase is complete: the index stays where it is.
        engine::Log::Info(">>>>>>>>>>>>>>>>End.......................");
        // An empty list has no phase to trace; GetCurrentGameState would report its TOOTH_BRUSH
        // fallback.
        if (count > 0) TracePhase(_currentGamePhase, GetCurrentGameState(), true);
        if (auto* ads = ads::AdManager::Running()) ads->ShowAd(ads::AdType::Interstitial, "");
    }
    if (_progress) _progress->PhaseCompleted();
    if (auto* ads = ads::AdManager::Running()) ads->ShowAd(ads::AdType::Native, "");
}

}  // namespace game::treatment
