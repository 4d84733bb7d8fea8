#include "game/treatment/BaseGameplayManager.h"

#include "game/ads/AdManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace game::treatment {

namespace {
void TracePhase(int index, Enumerators::GamePhases phase, bool last) {
    if (!engine::Trace::enabled()) return;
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
    if (engine::Trace::enabled())
        engine::Trace::Emit(
            engine::TraceEvent("report").Str("type", std::string(Enumerators::DiseaseName(type))));
    OnPlayerProgress(type);
}

void BaseGameplayManager::SetNextGamePhase() {
    const int count = static_cast<int>(_gamePhases.size());
    if (_currentGamePhase + 1 < count) {
        engine::Log::Info(">>>>>>>>>>>>SetNextGamePhase");
        ++_currentGamePhase;
        TracePhase(_currentGamePhase, GetCurrentGameState(), false);
    } else {
        // The last phase is complete: the index stays where it is.
        engine::Log::Info(">>>>>>>>>>>>>>>>End.......................");
        if (count > 0) TracePhase(_currentGamePhase, GetCurrentGameState(), true);
        if (auto* ads = ads::AdManager::Running()) ads->ShowAd(ads::AdType::Interstitial, "");
    }
    if (auto* ads = ads::AdManager::Running()) ads->ShowAd(ads::AdType::Native, "");
}

}  // namespace game::treatment
