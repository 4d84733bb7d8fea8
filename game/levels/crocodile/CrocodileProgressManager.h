#pragma once
// The crocodile's progress bar: ten steps (the empty ones between the parts have goal 1), a
// bar speed of 3 and a tool reminder every 8 s.
//
//   0 ""  1 Toothbrush 306  2 Pincet 3  3 Zond 9  4 ""  5 AirToolDragger 1  6 Bormachine 306
//   7 PlombaTool 9  8 LaserTool 306  9 ""

#include "game/treatment/BaseProgressManager.h"

namespace game::levels::crocodile {

class CrocodileProgressManager : public treatment::BaseProgressManager {
  protected:
    void ActivateGameStates() override;
};

}  // namespace game::levels::crocodile
