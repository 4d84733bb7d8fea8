#pragma once
// The hit points of one of the lion's injection targets ("Target"): 400, 25 per syringe hit.

#include "engine/core/Component.h"

namespace game::tools {

class TargetHP : public engine::Component {
  public:
    // Lowers the hit points by damage; true when they are now at most 0.
    bool DecreaseHP(int damage) {
        _hp -= damage;
        return _hp <= 0;
    }
    int GetHP() const { return _hp; }

  private:
    int _hp = 400;
};

}  // namespace game::tools
