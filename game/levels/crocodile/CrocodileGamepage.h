#pragma once
// The crocodile's treatment page: the common treatment page with the crocodile's part ends.
// PhaseEnded(n) acts only while a part is done (the ready flag the gameplay manager raised):
// it logs ">>>>>>>>>>PhaseEnded:n" and ends the third part for 3, the second for 2 and the
// first for any other number; the flag is then cleared and a native ad is asked for.

#include <memory>

#include "game/treatment/BaseGamepage.h"

namespace game::levels::crocodile {

class CrocodileGameplayController;

class CrocodileGamepage : public treatment::BaseGamepage {
  public:
    CrocodileGamepage();

    void PhaseEnded(int phaseNum) override;

    CrocodileGameplayController* crocodileController() const;

  protected:
    std::unique_ptr<treatment::BaseGameplayController> CreateController(
        engine::Transform* root) override;
};

}  // namespace game::levels::crocodile
