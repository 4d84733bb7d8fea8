#pragma once
// The gorilla's progress bar: nine steps (the empty ones between the parts have goal 1), a
// bar speed of 3 and a tool reminder every 8 s.
//
//   0 ""  1 Pincet 3  2 Toothbrush_Gorilla 306  3 ""  4 Ultraviolettool 306  5 StoneTool 306
//   6 ""  7 Breckets 12  8 ""

#include "game/treatment/BaseProgressManager.h"

namespace game::levels::gorilla {

class GorillaProgressManager : public treatment::BaseProgressManager {
  protected:
    void ActivateGameStates() override;
};

}  // namespace game::levels::gorilla
