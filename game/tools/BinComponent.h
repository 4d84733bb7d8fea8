#pragma once
// The bin (on the "Bin" object): one numbered place per child, in child order, where thrown
// away items lie. The index of a place is its drawing layer. Callers take the first free
// place and mark it busy themselves; the level frees all places when it empties the bin.

#include <vector>

#include "engine/core/Component.h"
#include "game/treatment/HolderPoint.h"

namespace game::tools {

class BinComponent : public engine::Component {
  public:
    // The first place, in child order, that is not busy; null when all are.
    treatment::HolderPoint* GetFreePoint();
    // Every place free again.
    void ClearBinHolderPositionData();
    const std::vector<treatment::HolderPoint>& holderPoints();

    void Start() override;

  private:
    void Collect();

    std::vector<treatment::HolderPoint> _holderPoints;
    bool _collected = false;
};

}  // namespace game::tools
