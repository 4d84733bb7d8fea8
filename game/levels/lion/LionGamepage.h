#pragma once
// The lion's treatment page: the common treatment page with the lion's part ends.
// PhaseEnded(n) acts only while a part is done (the ready flag the gameplay manager raised):
// it logs ">>>>>>>>>>PhaseEnded:n" and ends the fourth part for 4, the third for 3, the second
// for 2 and the first for any other number; the flag is then cleared and a native ad is asked
// for. Its back button is "BackButtonHolder/BackButton" under "Game".

#include <memory>

#include "game/treatment/BaseGamepage.h"

namespace game::levels::lion {

class LionGameplayController;

class LionGamepage : public treatment::BaseGamepage {
  public:
    LionGamepage();

    void PhaseEnded(int phaseNum) override;
    std::string_view BackButtonPath() const override { return "BackButtonHolder/BackButton"; }

    LionGameplayController* lionController() const;

  protected:
    std::unique_ptr<treatment::BaseGameplayController> CreateController(
        engine::Transform* root) override;
};

}  // namespace game::levels::lion
