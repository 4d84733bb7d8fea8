/*
 * Turns the hippo's treatment reports into counters, phase changes and finished stages. Each
 * report enters through OnPlayerProgress, which updates the state kept for its disease and moves
 * the phase on when the goal is met. The same call then ends in CheckFinishingPart, which takes
 * the five stages strictly in order and raises the page's ready flag when the current one is
 * complete. The passed flags carry the results from one report to the next, so a finished stage is
 * not tested again.
 */
#include "game/levels/hippo/GippoGameplayManager.h"

#include "game/core/ClassFactory.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::levels::hippo {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

void GippoGameplayManager::Init() {
    StartPhases({Phase::TOOTH_BRUSH, Phase::MAKE_TEETH_WHITE, Phase::CLEANING_STONES,
                 Phase::RENTGEN, Phase::INJECTION, Phase::SCALPEL, Phase::COTTON,
                 Phase::SCAR_CURE});
}

// The stages pass strictly in order, so the count is also the number of the last stage passed:
// once the x-ray is done it is 2.
int GippoGameplayManager::PartsPassed() const {
    int n = 0;
    for (bool passed : {_isFirstPartPassed, _isSecondPartPassed, _isThirdPartPassed,
                        _isFourthPartPassed, _isFifthPartPassed})
        n += passed ? 1 : 0;
    return n;
}

void GippoGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    using enum PageNotice;
    constexpr GoalReach kFromGoalOn = GoalReach::AtOrAbove;
    switch (type) {
        case Disease::DIRT:
            if (CountReport(_cleanTeethCounter, TOOTHBRUSH_STEP_GOAL, AtGoal)) Advance();
            break;
        case Disease::WHITING:
            if (CountReport(_cleaningProcedure, SMALL_STEP_GOAL, AtGoal, kFromGoalOn)) Advance();
            break;
        case Disease::STONES:
            if (CountReport(_toothStoneCleaned, STONES_GOAL, EveryReport, kFromGoalOn)) Advance();
            break;
        case Disease::PHLUS_SCAN:
            // No counter of its own: one scan fills the step's bar.
            if (_progress) _progress->UpdateProgress();
            NotifyPage();
            // A repeated scan still moves the bar and notifies the page, but the flag lets the
            // phase change on the first one alone.
            if (!_isRentgenPassed) Advance();
            _isRentgenPassed = true;
            break;
        case Disease::SYRINGE:
            // With kFromGoalOn the goal test stays true past the goal, so report 19 advances and
            // sets the flag, while report 20 finds it set and leaves the phase alone. The scalpel
            // and swab cases work the same way.
            if (CountReport(_syringe, SYRINGE_GOAL, EveryReport, kFromGoalOn)) {
                if (!_isInjectionPassed) Advance();
                _isInjectionPassed = true;
            }
            break;
        case Disease::CUTTING:
            if (CountReport(_scalpel, KNIFE_GOAL, EveryReport, kFromGoalOn)) {
                if (!_isScalpelPassed) Advance();
                _isScalpelPassed = true;
            }
            break;
        case Disease::TAMPON_ACTION:
            if (CountReport(_tampon, TAMPON_GOAL, EveryReport, kFromGoalOn)) {
                if (!_isCottonPassed) Advance();
                _isCottonPassed = true;
            }
            break;
        case Disease::SCAR:
            // The last phase: the treatment is over, the bar keeps its step.
            if (CountReport(_scar, SCAR_GOAL, EveryReport, kFromGoalOn)) {
                if (!_isScarCured) SetNextGamePhase();
                _isScarCured = true;
            }
            break;
        default:
            break;
    }
    CheckFinishingPart();
}

// The chain lets at most one stage pass per report. A stage whose goals were met early still waits
// for the stage before it, and then for one further report.
void GippoGameplayManager::CheckFinishingPart() {
    if (!_isFirstPartPassed) {
        if (_cleanTeethCounter >= TOOTHBRUSH_STEP_GOAL && _cleaningProcedure >= SMALL_STEP_GOAL &&
            _toothStoneCleaned >= STONES_GOAL) {
            _isFirstPartPassed = true;
            Ready();
        }
    } else if (!_isSecondPartPassed) {
        if (_isRentgenPassed) {
            _isSecondPartPassed = true;
            // Ready goes first, so the page's ready flag is up when PhaseEnded ends the stage
            // within the same call.
            Ready();
            if (_gamePage) _gamePage->PhaseEnded(2);
        }
    } else if (!_isThirdPartPassed) {
        if (_isInjectionPassed) {
            _isThirdPartPassed = true;
            Ready();
            if (_gamePage) _gamePage->PhaseEnded(3);
        }
    } else if (!_isFourthPartPassed) {
        if (_isScalpelPassed) {
            _isFourthPartPassed = true;
            Ready();
        }
    } else if (!_isFifthPartPassed) {
        // Swabs and spray may finish in either order; the stage waits for both flags.
        if (_isCottonPassed && _isScarCured) {
            _isFifthPartPassed = true;
            Ready();
        }
    }
}

GAME_REGISTER_MANAGER(GippoGameplayManager);

}  // namespace game::levels::hippo
