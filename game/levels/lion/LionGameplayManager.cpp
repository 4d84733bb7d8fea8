#include "game/levels/lion/LionGameplayManager.h"

#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::levels::lion {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

void LionGameplayManager::Init() {
    _gamePhases = {Phase::PINCET,        Phase::TOOTH_BRUSH,    Phase::INJECTION, Phase::DENT_CLIP,
                   Phase::SETTING_TOOTH, Phase::COVERING_CREAM, Phase::POLISHING};
    _isInited = true;
    core::Game& game = core::Game::Instance();
    _progress = game.GetManager<treatment::IPlayerProgressManager>();
    auto* ui = game.GetManager<core::IUIManager>();
    _gamePage =
        ui ? dynamic_cast<treatment::IGamepageFunctionality*>(ui->GetCurrentPage()) : nullptr;
}

int LionGameplayManager::PartsPassed() const {
    return (_isFirstPartPassed ? 1 : 0) + (_isSecondPartPassed ? 1 : 0) +
           (_isThirdPartPassed ? 1 : 0) + (_isFourthPartPassed ? 1 : 0);
}

void LionGameplayManager::Advance() {
    SetNextGamePhase();
    if (_progress) _progress->SetNextState();
}

void LionGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    auto updated = [this] {
        if (_gamePage) _gamePage->PlayerProgressUpdated(1);
    };
    // A counted report moves the bar by one and raises its counter; the page hears of it
    // every time or only at the goal; a counter at or above its goal advances.
    auto count = [&](int& counter, int goal, bool everyReport) {
        ++counter;
        if (_progress) _progress->UpdateProgress();
        if (everyReport) updated();
        if (counter < goal) return;
        if (!everyReport) updated();
        Advance();
    };
    switch (type) {
        case Disease::RABBISH:
            count(_rabbishCleaned, GOAL_COUNT, true);
            break;
        case Disease::DIRT:
            count(_cleanTeethCounter, SMALL_STEP_GOAL, false);
            break;
        case Disease::SYRINGE:
            count(_injectionDone, SYRINGE_GOAL, true);
            break;
        case Disease::TEETH_PULLING:
            count(_dentClipsDone, POOLING_TEETH_GOAL, true);
            break;
        case Disease::IMPLANT_SETTING:
            count(_toothSetted, CHANGE_TEETH_GOAL_COUNT, true);
            break;
        case Disease::CRACK_CREAMING:
            count(_creamCovered, CREAM_GOAL, true);
            break;
        case Disease::POLISHING:
            count(_polishingDone, POOLING_TOOL_TEETH_GOAL, false);
            break;
        default:
            break;
    }
    CheckFinishingPart();
}

void LionGameplayManager::Ready() {
    if (_gamePage) _gamePage->SetReadyToChangeState(true);
}

void LionGameplayManager::CheckFinishingPart() {
    if (!_isFirstPartPassed) {
        if (_cleanTeethCounter >= SMALL_STEP_GOAL && _rabbishCleaned >= GOAL_COUNT) {
            _isFirstPartPassed = true;
            Ready();
        }
    } else if (!_isSecondPartPassed) {
        if (_injectionDone >= SYRINGE_GOAL && _dentClipsDone >= POOLING_TEETH_GOAL) {
            _isSecondPartPassed = true;
            Ready();
        }
    } else if (!_isThirdPartPassed) {
        if (_toothSetted >= CHANGE_TEETH_GOAL_COUNT) {
            _isThirdPartPassed = true;
            Ready();
            if (_gamePage) _gamePage->PhaseEnded(3);
        }
    } else if (!_isFourthPartPassed) {
        if (_polishingDone >= POOLING_TOOL_TEETH_GOAL) {
            _isFourthPartPassed = true;
            Ready();
        }
    }
}

GAME_REGISTER_MANAGER(LionGameplayManager);

}  // namespace game::levels::lion
