#pragma once
// The hippo's treatment page: the common treatment page with the x-ray machine as a second
// button ("Xray" under "Game") and the hippo's stage ends. PhaseEnded(n) acts only while a
// stage is done (the ready flag the gameplay manager raised): it logs ">>>>>>>>>>PhaseEnded:n"
// and ends the second, third, fourth or fifth stage for those numbers and the first stage
// for any other; the flag is then
// cleared. ActivatePus (from the scalpel) lets the pus out.

#include <memory>

#include "game/tools/IGippoFunctionality.h"
#include "game/treatment/BaseGamepage.h"

namespace game::levels::hippo {

class GippoGameplayController;

class GippoGamepage : public treatment::BaseGamepage, public tools::IGippoFunctionality {
  public:
    GippoGamepage();

    void PhaseEnded(int phaseNum) override;
    void ActivatePus() override;

    GippoGameplayController* gippoController() const;

  protected:
    std::unique_ptr<treatment::BaseGameplayController> CreateController(
        engine::Transform* root) override;
    void AddButtons() override;
};

}  // namespace game::levels::hippo
