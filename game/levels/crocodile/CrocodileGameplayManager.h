#pragma once
// The crocodile's score keeper: seven phases in three parts (cleaning: brush, tweezers, probe;
// the air nozzle; caries: drill, filling spoon, laser). Each counted report moves the bar and
// raises its counter; when a counter becomes exactly its goal the phase and the bar's step
// advance once (the air nozzle's first report does the same). After every report the parts
// are checked in order, and a finished part raises the page's ready flag; the second part (the
// nozzle seated) also ends at once through the page's PhaseEnded(2).
//
// Goals: DIRT, CARIES_PART_2 and CARIES_PART_4 306 (three spots of 102 steps); RABBISH 3;
// CARIES_PART_1 and CARIES_PART_3 9. Other report types only run the check.

#include "game/treatment/BaseGameplayManager.h"

namespace game::levels::crocodile {

class CrocodileGameplayManager : public treatment::BaseGameplayManager {
  public:
    static constexpr int GOAL_COUNT = 3;
    static constexpr int ZOND_AND_PLOMBA_GOAL = 9;
    static constexpr int SMALL_STEP_GOAL = 306;

    // The phases, the registry's progress manager and the UI manager's current page.
    void Init() override;
    void Deactivate() override { _isInited = false; }

    // --- read by the level's checks ---
    int PartsPassed() const;
    bool isAirSetted() const { return _isAirSetted; }

  protected:
    void OnPlayerProgress(TypeOfDisease type) override;

  private:
    void CheckFinishingPart();

    int _cleanTeethCounter = 0;
    int _rabbishCounter = 0;
    int _cariesPart1Counter = 0;
    int _cariesPart2Counter = 0;
    int _cariesPart3Counter = 0;
    int _cariesPart4Counter = 0;
    bool _isFirstPartPassed = false;
    bool _isSecondPartPassed = false;
    bool _isThirdPartPassed = false;
    bool _isAirSetted = false;
};

}  // namespace game::levels::crocodile
