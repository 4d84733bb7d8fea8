#pragma once
// The x-ray machine ("Xray"): the first tap on it in the RENTGEN phase hands it to the page as
// a button (ExecuteButton with the machine and no data); later taps do nothing.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace game::tools {

class xRayComponent : public engine::Component, public engine::IPointerDownHandler {
  public:
    bool isClicked() const { return _isClicked; }

    void OnPointerDown(const engine::PointerEventData& e) override;

  private:
    bool _isClicked = false;
};

}  // namespace game::tools
