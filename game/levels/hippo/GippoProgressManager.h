#pragma once
// The hippo's progress bar: thirteen steps (the empty ones between the stages have goal 1),
// a bar speed of 3 and a tool reminder every 8 s.
//
//   0 ""  1 Toothbrush_Gippo 306  2 Ultraviolettool 306  3 StoneTool 306  4 ""
//   5 XrayScreen 1  6 ""  7 Syringe 19  8 Knife 4  9 ""  10 Tampon 160  11 Spray 125  12 ""

#include "game/treatment/BaseProgressManager.h"

namespace game::levels::hippo {

class GippoProgressManager : public treatment::BaseProgressManager {
  protected:
    void ActivateGameStates() override;
};

}  // namespace game::levels::hippo
