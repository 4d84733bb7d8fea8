#pragma once
// Sits on a work spot and knows the highlight over it; the tools hide it once they have
// treated the spot.
//
// Scene files: { "type": "C_OutSidePart", "mc_outSite": "/Game/OutSides/Spot3" } (path of
// the object with the C_OutSide, below this object or from the scene root with "/").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::ui {

class C_OutSide;

class C_OutSidePart : public engine::Component {
  public:
    // Hides the highlight of this spot (nothing when there is none).
    void f_Hide();

    engine::Ref<C_OutSide> mc_outSite;

    void Read(const engine::Settings& s) override;
    void Awake() override;

  private:
    std::string _outSitePath;
};

}  // namespace game::ui
