/*
 * Hands out the bin's places from a list built once from its children. Each access goes through
 * Collect, so callers need not wait for Start.
 */
#include "game/tools/BinComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(BinComponent);

void BinComponent::Start() {
    Collect();
}

// Children added after the first call get no place; rebuilding the list would lose the busy marks
// and invalidate pointers given out by GetFreePoint.
void BinComponent::Collect() {
    if (_collected) return;
    _collected = true;
    _holderPoints.clear();
    const auto& children = transform()->children();
    for (size_t i = 0; i < children.size(); ++i)
        _holderPoints.emplace_back(children[i], static_cast<int>(i));
}

treatment::HolderPoint* BinComponent::GetFreePoint() {
    Collect();
    for (auto& point : _holderPoints)
        if (!point.IsBusy) return &point;
    return nullptr;
}

void BinComponent::ClearBinHolderPositionData() {
    Collect();
    for (auto& point : _holderPoints) point.IsBusy = false;
}

const std::vector<treatment::HolderPoint>& BinComponent::holderPoints() {
    Collect();
    return _holderPoints;
}

}  // namespace game::tools
