#pragma once
// The lion's score keeper: seven phases in four parts (tweezers and toothbrush; syringe and
// extraction clip; new teeth; cream tube and polisher). Each counted report moves the bar and
// raises its counter; a counter at or above its goal advances the phase and the bar's step
// (the tools stop reporting once their phase has moved on). Tweezers, syringe, clip, new teeth
// and cream tell the page of every report, brushing and polishing only at their goals. After
// every report the first open part is checked; a finished part raises the page's ready flag,
// and the third (the teeth set) also ends at once through the page's PhaseEnded(3).
//
// Goals: RABBISH 3, DIRT 306, SYRINGE 68, TEETH_PULLING 8, IMPLANT_SETTING 4,
// CRACK_CREAMING 2, POLISHING 502. Other report types only run the check.

#include "game/treatment/BaseGameplayManager.h"

namespace game::levels::lion {

class LionGameplayManager : public treatment::BaseGameplayManager {
  public:
    static constexpr int GOAL_COUNT = 3;
    static constexpr int SMALL_STEP_GOAL = 306;
    static constexpr int SYRINGE_GOAL = 68;
    static constexpr int POOLING_TEETH_GOAL = 8;
    static constexpr int CHANGE_TEETH_GOAL_COUNT = 4;
    static constexpr int CREAM_GOAL = 2;
    static constexpr int POOLING_TOOL_TEETH_GOAL = 502;

    // The phases, the registry's progress manager and the UI manager's current page.
    void Init() override;
    void Deactivate() override { _isInited = false; }

    // --- read by the level's checks ---
    int PartsPassed() const;

  protected:
    void OnPlayerProgress(TypeOfDisease type) override;

  private:
    void CheckFinishingPart();

    int _rabbishCleaned = 0;
    int _cleanTeethCounter = 0;
    int _injectionDone = 0;
    int _dentClipsDone = 0;
    int _toothSetted = 0;
    int _creamCovered = 0;
    int _polishingDone = 0;
    bool _isFirstPartPassed = false;
    bool _isSecondPartPassed = false;
    bool _isThirdPartPassed = false;
    bool _isFourthPartPassed = false;
};

}  // namespace game::levels::lion
