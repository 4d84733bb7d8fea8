#include "game/levels/crocodile/CrocodileGameplayManager.h"

#include "game/core/ClassFactory.h"
#include "game/core/Game.h"
#include "game/core/IUIManager.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::levels::crocodile {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

void CrocodileGameplayManager::Init() {
    _gamePhases = {Phase::TOOTH_BRUSH, Phase::PINCET, Phase::ZOND, Phase::AIR,
                   Phase::BORMACHINE,  Phase::GEL,    Phase::LASER};
    _isInited = true;
    core::Game& game = core::Game::Instance();
    _progress = game.GetManager<treatment::IPlayerProgressManager>();
    auto* ui = game.GetManager<core::IUIManager>();
    _gamePage =
        ui ? dynamic_cast<treatment::IGamepageFunctionality*>(ui->GetCurrentPage()) : nullptr;
}

int CrocodileGameplayManager::PartsPassed() const {
    return (_isFirstPartPassed ? 1 : 0) + (_isSecondPartPassed ? 1 : 0) +
           (_isThirdPartPassed ? 1 : 0);
}

void CrocodileGameplayManager::Advance() {
    SetNextGamePhase();
    if (_progress) _progress->SetNextState();
}

void CrocodileGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    auto updated = [this] {
        if (_gamePage) _gamePage->PlayerProgressUpdated(1);
    };
    // A counted report moves the bar by one, raises its counter, tells the page
    // (every time, or only at the goal) and advances when the counter becomes the goal.
    auto count = [&](int& counter, int goal, bool everyReport) {
        if (_progress) _progress->UpdateProgress();
        ++counter;
        if (everyReport) updated();
        if (counter != goal) return;
        if (!everyReport) updated();
        Advance();
    };
    switch (type) {
        case Disease::RABBISH:
            count(_rabbishCounter, GOAL_COUNT, true);
            break;
        case Disease::DIRT:
            count(_cleanTeethCounter, SMALL_STEP_GOAL, false);
            break;
        case Disease::CARIES_PART_1:
            count(_cariesPart1Counter, ZOND_AND_PLOMBA_GOAL, true);
            break;
        case Disease::CARIES_PART_2:
            count(_cariesPart2Counter, SMALL_STEP_GOAL, false);
            break;
        case Disease::CARIES_PART_3:
            count(_cariesPart3Counter, ZOND_AND_PLOMBA_GOAL, true);
            break;
        case Disease::CARIES_PART_4:
            count(_cariesPart4Counter, SMALL_STEP_GOAL, false);
            break;
        case Disease::AIR_TOOL:
            if (_progress) _progress->UpdateProgress();
            updated();
            if (!_isAirSetted) Advance();
            _isAirSetted = true;
            break;
        default:
            break;
    }
    CheckFinishingPart();
}

void CrocodileGameplayManager::Ready() {
    if (_gamePage) _gamePage->SetReadyToChangeState(true);
}

void CrocodileGameplayManager::CheckFinishingPart() {
    if (!_isFirstPartPassed) {
        if (_cleanTeethCounter >= SMALL_STEP_GOAL && _cariesPart1Counter >= ZOND_AND_PLOMBA_GOAL &&
            _rabbishCounter >= GOAL_COUNT) {
            _isFirstPartPassed = true;
            Ready();
        }
    } else if (_isSecondPartPassed) {
        if (!_isThirdPartPassed && _cariesPart2Counter >= SMALL_STEP_GOAL &&
            _cariesPart3Counter >= ZOND_AND_PLOMBA_GOAL && _cariesPart4Counter >= SMALL_STEP_GOAL) {
            _isThirdPartPassed = true;
            Ready();
        }
    } else if (_isAirSetted) {
        _isSecondPartPassed = true;
        Ready();
        if (_gamePage) _gamePage->PhaseEnded(2);
    }
}

GAME_REGISTER_MANAGER(CrocodileGameplayManager);

}  // namespace game::levels::crocodile
