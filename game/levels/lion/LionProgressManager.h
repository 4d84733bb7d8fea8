#pragma once
// The lion's progress bar: eleven steps (the empty ones between the parts have goal 1), a bar
// speed of 3 and a tool reminder every 8 s. The syringe's bar is full at 64 reports; its part
// needs 68.
//
//   0 ""  1 Pincet 3  2 Toothbrush_Lion 306  3 ""  4 Syringe 64  5 DentClip 8  6 ""
//   7 NewTooth 4  8 GelBottle 2  9 PolishingMachine 502  10 ""

#include "game/treatment/BaseProgressManager.h"

namespace game::levels::lion {

class LionProgressManager : public treatment::BaseProgressManager {
  protected:
    void ActivateGameStates() override;
};

}  // namespace game::levels::lion
