#pragma once
// The close-up patient of the hippo: body, eyes and mouth.

#include "game/treatment/BaseAnimalController.h"

namespace game::treatment {

class GippoController : public BaseAnimalController {
  public:
    void Init(engine::Transform* root) override;
};

}  // namespace game::treatment
