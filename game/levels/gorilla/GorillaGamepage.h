#pragma once
// The gorilla's treatment page: the common treatment page with the gorilla's part ends and
// its braces. PhaseEnded(n) acts only while a part is done (the ready flag the gameplay
// manager raised): it logs ">>>>>>>>>>PhaseEnded:n" and ends the third part for 3, the second
// for 2 and the first for any other number; the flag is then cleared and a native ad is asked
// for. Each placed bracket reaches the rows of teeth through SetBrecket. The back button is
// "BackButtonHolder/BackButton".

#include <memory>

#include "game/tools/IBreckets.h"
#include "game/treatment/BaseGamepage.h"

namespace game::levels::gorilla {

class GorillaGameplayController;

class GorillaGamepage : public treatment::BaseGamepage, public tools::IBreckets {
  public:
    GorillaGamepage();

    void PhaseEnded(int phaseNum) override;
    void SetBrecket(int num, bool side) override;

    GorillaGameplayController* gorillaController() const;

  protected:
    std::unique_ptr<treatment::BaseGameplayController> CreateController(
        engine::Transform* root) override;
    std::string_view BackButtonPath() const override { return "BackButtonHolder/BackButton"; }
};

}  // namespace game::levels::gorilla
