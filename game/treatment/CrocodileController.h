#pragma once
// The close-up patient of the crocodile: body and eyes.

#include "game/treatment/BaseAnimalController.h"

namespace game::treatment {

class CrocodileController : public BaseAnimalController {
  public:
    void Init(engine::Transform* root) override;
};

}  // namespace game::treatment
