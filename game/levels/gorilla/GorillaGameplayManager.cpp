/*
 * Turns treatment reports into finished parts. A report raises the counter of its disease, a
 * counter reaching its goal moves the phase on, and the part check then runs whether or not a goal
 * was reached. The parts can only be passed in order, because the check looks at a later part once
 * the earlier ones are flagged.
 */
#include "game/levels/gorilla/GorillaGameplayManager.h"

#include "game/core/ClassFactory.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::levels::gorilla {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

void GorillaGameplayManager::Init() {
    StartPhases({Phase::PINCET, Phase::TOOTH_BRUSH, Phase::MAKE_TEETH_WHITE, Phase::CLEANING_STONES,
                 Phase::BRECKETS_SET});
}

int GorillaGameplayManager::PartsPassed() const {
    // The flags are raised in order, so the sum also names the last part passed: 2 means the first
    // and second, not the second and third.
    return (_isFirstPartPassed ? 1 : 0) + (_isSecondPartPassed ? 1 : 0) +
           (_isThirdPartPassed ? 1 : 0);
}

void GorillaGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    using enum PageNotice;
    // A counter that becomes exactly its goal advances the phase, and the bar's step too
    // unless the part's end moves it.
    auto count = [this](int& counter, int goal, PageNotice notice, bool stepToo) {
        if (!CountReport(counter, goal, notice)) return;
        SetNextGamePhase();
        // Without a progress manager the phase still moves on; only the bar stands still.
        if (stepToo && _progress) _progress->SetNextState();
    };
    switch (type) {
        case Disease::RABBISH:
            count(_rubbishCleand, GOAL_COUNT, EveryReport, true);
            break;
        case Disease::STONES:
            count(_toothStoneCleaned, STONES_GOAL, EveryReport, true);
            break;
        case Disease::DIRT:
            count(_cleanTeethCounter, TOOTHBRUSH_STEP_GOAL, AtGoal, true);
            break;
        case Disease::WHITING:
            count(_cleaningProcedure, SMALL_STEP_GOAL, AtGoal, true);
            break;
        case Disease::BRECKETS:
            count(_brecketsSetted, BRECKETS_GOAL, EveryReport, false);
            break;
        default:
            break;
    }
    CheckFinishingPart();
}

void GorillaGameplayManager::CheckFinishingPart() {
    // At most one part is passed per report. The report that finishes the first part does not look
    // at the second, which waits for the next one.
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
            // Ready comes first, so the page's flag is already up when this call arrives.
            if (_gamePage) _gamePage->PhaseEnded(3);
        }
    }
}

GAME_REGISTER_MANAGER(GorillaGameplayManager);

}  // namespace game::levels::gorilla
