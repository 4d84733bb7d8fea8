/*
 * Counts the crocodile's tool reports and decides when a part is finished. A report enters through
 * OnPlayerProgress, which raises the matching counter or the nozzle flag and then runs
 * CheckFinishingPart. The flags for the parts and the nozzle only go from false to true here, so a
 * finished part stays finished. The phase order in Init has to match the tool steps in
 * CrocodileProgressManager, because both advance together.
 */
#include "game/levels/crocodile/CrocodileGameplayManager.h"

#include "game/core/ClassFactory.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::levels::crocodile {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

void CrocodileGameplayManager::Init() {
    StartPhases({Phase::TOOTH_BRUSH, Phase::PINCET, Phase::ZOND, Phase::AIR, Phase::BORMACHINE,
                 Phase::GEL, Phase::LASER});
}

int CrocodileGameplayManager::PartsPassed() const {
    // The parts finish in order, so 2 means the first and the second.
    return (_isFirstPartPassed ? 1 : 0) + (_isSecondPartPassed ? 1 : 0) +
           (_isThirdPartPassed ? 1 : 0);
}

void CrocodileGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    using enum PageNotice;
    // A counter that becomes exactly its goal advances the phase and the bar's step.
    auto count = [this](int& counter, int goal, PageNotice notice) {
        // For the brush the 306th DIRT report advances, while the 305th and the 307th do not.
        if (CountReport(counter, goal, notice)) Advance();
    };
    switch (type) {
        case Disease::RABBISH:
            count(_rabbishCounter, GOAL_COUNT, EveryReport);
            break;
        case Disease::DIRT:
            count(_cleanTeethCounter, SMALL_STEP_GOAL, AtGoal);
            break;
        case Disease::CARIES_PART_1:
            count(_cariesPart1Counter, ZOND_AND_PLOMBA_GOAL, EveryReport);
            break;
        case Disease::CARIES_PART_2:
            count(_cariesPart2Counter, SMALL_STEP_GOAL, AtGoal);
            break;
        case Disease::CARIES_PART_3:
            count(_cariesPart3Counter, ZOND_AND_PLOMBA_GOAL, EveryReport);
            break;
        case Disease::CARIES_PART_4:
            count(_cariesPart4Counter, SMALL_STEP_GOAL, AtGoal);
            break;
        case Disease::AIR_TOOL:
            if (_progress) _progress->UpdateProgress();
            NotifyPage();
            // Later nozzle reports still move the bar and notify the page, but must not advance a
            // second time.
            if (!_isAirSetted) Advance();
            _isAirSetted = true;
            break;
        default:
            break;
    }
    CheckFinishingPart();
}

void CrocodileGameplayManager::CheckFinishingPart() {
    // One call ends at most one part, as the branches exclude each other. The tests use >=, so
    // counters past their goal still count.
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
        // Ready has to come first, since the page ignores PhaseEnded while its ready flag is down.
        if (_gamePage) _gamePage->PhaseEnded(2);
    }
}

GAME_REGISTER_MANAGER(CrocodileGameplayManager);

}  // namespace game::levels::crocodile
