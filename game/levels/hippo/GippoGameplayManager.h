#pragma once
// The hippo's score keeper: eight phases in five stages (cleaning: brush, lamp, stone
// cleaner; x-ray; injection; incision; wound care: swabs and spray). Each counted report
// raises its counter and moves the bar; at a step's goal the phase and the bar's step
// advance once; after every report the stages are checked, and a finished stage raises the
// page's ready flag (the second and third also end at once through the page's PhaseEnded).
//
// Goals: DIRT exactly 306; WHITING and STONES 306 or more; PHLUS_SCAN the first; SYRINGE 19,
// CUTTING 4, TAMPON_ACTION 160 (each once, by its flag); SCAR 125 moves past the last phase
// (the treatment is over) without a step change. Other report types only run the check.

#include "game/treatment/BaseGameplayManager.h"

namespace game::levels::hippo {

class GippoGameplayManager : public treatment::BaseGameplayManager {
  public:
    static constexpr int TOOTHBRUSH_STEP_GOAL = 306;
    static constexpr int SMALL_STEP_GOAL = 306;
    static constexpr int STONES_GOAL = 306;
    static constexpr int SYRINGE_GOAL = 19;
    static constexpr int KNIFE_GOAL = 4;
    static constexpr int TAMPON_GOAL = 160;
    static constexpr int SCAR_GOAL = 125;
    static constexpr int GOAL_COUNT = 3;

    // The phases, the registry's progress manager and the UI manager's current page.
    void Init() override;

    // --- read by the level's checks ---
    int cleanTeethCounter() const { return _cleanTeethCounter; }
    int syringeCounter() const { return _syringe; }
    int scarCounter() const { return _scar; }
    int tamponCounter() const { return _tampon; }
    // How many of the five treatment stages have passed so far.
    int PartsPassed() const;

  protected:
    void OnPlayerProgress(TypeOfDisease type) override;

  private:
    void CheckFinishingPart();

    int _cleanTeethCounter = 0;
    int _cleaningProcedure = 0;
    int _toothStoneCleaned = 0;
    int _syringe = 0;
    int _scalpel = 0;
    int _tampon = 0;
    int _scar = 0;
    bool _isRentgenPassed = false;
    bool _isInjectionPassed = false;
    bool _isScalpelPassed = false;
    bool _isCottonPassed = false;
    bool _isScarCured = false;
    bool _isFirstPartPassed = false;
    bool _isSecondPartPassed = false;
    bool _isThirdPartPassed = false;
    bool _isFourthPartPassed = false;
    bool _isFifthPartPassed = false;
};

}  // namespace game::levels::hippo
