#include "game/levels/gorilla/GorillaGameplayManager.h"

#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::levels::gorilla {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

void GorillaGameplayManager::Init() {
    _gamePhases = {Phase::PINCET, Phase::TOOTH_BRUSH, Phase::MAKE_TEETH_WHITE,
                   Phase::CLEANING_STONES, Phase::BRECKETS_SET};
    _isInited = true;
    core::Game& game = core::Game::Instance();
    _progress = game.GetManager<treatment::IPlayerProgressManager>();
    auto* ui = game.GetManager<core::IUIManager>();
    _gamePage =
        ui ? dynamic_cast<treatment::IGamepageFunctionality*>(ui->GetCurrentPage()) : nullptr;
}

int GorillaGameplayManager::PartsPassed() const {
    return (_isFirstPartPassed ? 1 : 0) + (_isSecondPartPassed ? 1 : 0) +
           (_isThirdPartPassed ? 1 : 0);
}

void GorillaGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    auto updated = [this] {
        if (_gamePage) _gamePage->PlayerProgressUpdated(1);
    };
    // A counted report moves the bar by one and raises its counter; the page hears of it
    // every time or only at the goal; at the goal the phase advances, and the bar's step
    // too unless the part's end moves it.
    auto count = [&](int& counter, int goal, bool everyReport, bool stepToo) {
        if (_progress) _progress->UpdateProgress();
        ++counter;
        if (everyReport) updated();
        if (counter != goal) return;
        if (!everyReport) updated();
        SetNextGamePhase();
        if (stepToo && _progress) _progress->SetNextState();
    };
    switch (type) {
        case Disease::RABBISH:
            count(_rubbishCleand, GOAL_COUNT, true, true);
            break;
        case Disease::STONES:
            count(_toothStoneCleaned, STONES_GOAL, true, true);
            break;
        case Disease::DIRT:
            count(_cleanTeethCounter, TOOTHBRUSH_STEP_GOAL, false, true);
            break;
        case Disease::WHITING:
            count(_cleaningProcedure, SMALL_STEP_GOAL, false, true);
            break;
        case Disease::BRECKETS:
            count(_brecketsSetted, BRECKETS_GOAL, true, false);
            break;
        default:
            break;
    }
    CheckFinishingPart();
}

void GorillaGameplayManager::Ready() {
    if (_gamePage) _gamePage->SetReadyToChangeState(true);
}

void GorillaGameplayManager::CheckFinishingPart() {
    if (!_isFirstPartPassed) {
        if (_cleanTeethCounter >= TOOTHBRUSH_STEP_GOAL && _rubbishCleand >= GOAL_COUNT) {
            _isFirstPartPassed = true;
            Ready();
        }
    } else if (!_isSecondPartPassed) {
        if (_toothStoneCleaned >= STONES_GOAL && _cleaningProcedure >= SMALL_STEP_GOAL) {
            _isSecondPartPassed = true;
            Ready();
        }
    } else if (!_isThirdPartPassed) {
        if (_brecketsSetted >= BRECKETS_GOAL) {
            _isThirdPartPassed = true;
            Ready();
            if (_gamePage) _gamePage->PhaseEnded(3);
        }
    }
}

GAME_REGISTER_MANAGER(GorillaGameplayManager);

}  // namespace game::levels::gorilla
