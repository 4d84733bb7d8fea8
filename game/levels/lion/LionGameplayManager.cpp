/*
 * Turns treatment reports into phase advances and finished parts. A report goes through
 * OnPlayerProgress, which raises the matching counter and may advance the phase, and then through
 * CheckFinishingPart, which compares the counters with the goals of the first part still open. The
 * counters and the four part flags are the only state kept here, and nothing in this code lowers
 * or clears them.
 */
#include "game/levels/lion/LionGameplayManager.h"

#include "game/core/ClassFactory.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IPlayerProgressManager.h"

namespace game::levels::lion {

using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

void LionGameplayManager::Init() {
    StartPhases({Phase::PINCET, Phase::TOOTH_BRUSH, Phase::INJECTION, Phase::DENT_CLIP,
                 Phase::SETTING_TOOTH, Phase::COVERING_CREAM, Phase::POLISHING});
}

// The flags are set strictly in order, so the sum also names the last finished part: 2 means the
// first and second are done and the third is open.
int LionGameplayManager::PartsPassed() const {
    return (_isFirstPartPassed ? 1 : 0) + (_isSecondPartPassed ? 1 : 0) +
           (_isThirdPartPassed ? 1 : 0) + (_isFourthPartPassed ? 1 : 0);
}

void LionGameplayManager::OnPlayerProgress(TypeOfDisease type) {
    using enum PageNotice;
    // A counter at or above its goal advances the phase and the bar's step.
    auto count = [this](int& counter, int goal, PageNotice notice) {
        if (CountReport(counter, goal, notice, GoalReach::AtOrAbove)) Advance();
    };
    switch (type) {
        case Disease::RABBISH:
            count(_rabbishCleaned, GOAL_COUNT, EveryReport);
            break;
        case Disease::DIRT:
            count(_cleanTeethCounter, SMALL_STEP_GOAL, AtGoal);
            break;
        case Disease::SYRINGE:
            count(_injectionDone, SYRINGE_GOAL, EveryReport);
            break;
        case Disease::TEETH_PULLING:
            count(_dentClipsDone, POOLING_TEETH_GOAL, EveryReport);
            break;
        case Disease::IMPLANT_SETTING:
            count(_toothSetted, CHANGE_TEETH_GOAL_COUNT, EveryReport);
            break;
        case Disease::CRACK_CREAMING:
            count(_creamCovered, CREAM_GOAL, EveryReport);
            break;
        case Disease::POLISHING:
            count(_polishingDone, POOLING_TOOL_TEETH_GOAL, AtGoal);
            break;
        default:
            break;
    }
    // Runs after the count, so the report that reaches a goal can also finish its part.
    CheckFinishingPart();
}

// At most one part finishes per call, because the chain stops at the first open one. With RABBISH
// at 3, the DIRT report that moves its counter from 305 to 306 closes the first part; the second
// is not looked at until the next report.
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
            // The flag and Ready come first, so the page is told of the end only once the part
            // counts as passed.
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
