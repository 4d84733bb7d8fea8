#pragma once
// The close-up patient of the lion: body, eyes and mouth.

#include "game/treatment/BaseAnimalController.h"

namespace game::treatment {

class LionController : public BaseAnimalController {
  public:
    void Init(engine::Transform* root) override;
};

}  // namespace game::treatment
