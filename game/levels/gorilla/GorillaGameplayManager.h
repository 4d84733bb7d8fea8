#pragma once
// The gorilla's score keeper: five phases in three parts (tweezers and brush; lamp and stone
// cleaner; brackets). Each counted report moves the bar and raises its counter; when a
// counter becomes exactly its goal the phase and the bar's step advance once, except for the
// twelfth bracket, which advances the phase only (the part's end moves the bar on). The page
// hears PlayerProgressUpdated on every rubbish, stone and bracket report, and for dirt and
// whitening only at the goal. After every report the first part not yet passed is checked;
// a finished part raises the page's ready flag, and the third also ends at once through the
// page's PhaseEnded(3).
//
// Goals: RABBISH 3, DIRT, WHITING and STONES 306 (three spots of 102 steps), BRECKETS 12.

#include "game/treatment/BaseGameplayManager.h"

namespace game::levels::gorilla {

class GorillaGameplayManager : public treatment::BaseGameplayManager {
  public:
    static constexpr int GOAL_COUNT = 3;
    static constexpr int TOOTHBRUSH_STEP_GOAL = 306;
    static constexpr int SMALL_STEP_GOAL = 306;
    static constexpr int STONES_GOAL = 306;
    static constexpr int BRECKETS_GOAL = 12;

    // The phases, the registry's progress manager and the UI manager's current page.
    void Init() override;
    void Deactivate() override { _isInited = false; }

    // --- read by the level's checks ---
    int PartsPassed() const;

  protected:
    void OnPlayerProgress(TypeOfDisease type) override;

  private:
    void CheckFinishingPart();

    int _rubbishCleand = 0;
    int _cleanTeethCounter = 0;
    int _cleaningProcedure = 0;
    int _toothStoneCleaned = 0;
    int _brecketsSetted = 0;
    bool _isFirstPartPassed = false;
    bool _isSecondPartPassed = false;
    bool _isThirdPartPassed = false;
};

}  // namespace game::levels::gorilla
