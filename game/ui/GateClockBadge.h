#pragma once
// The small clock on a button that asks the parent gate (the grown-ups' lock, the menu's
// links, the network card's settings): shown exactly while the gate rests after wrong
// answers (ParentGateLock), so a grown-up sees why the button asks nothing for a while.
// Follows the rest within a frame; the clock's own object takes no press.
//
// Scene file: { "type": "GateClockBadge", "clock": "Clock" }  (the clock's object, below
// this one; a UI Image or a sprite, switched off in the file)

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game::ui {

class GateClockBadge : public engine::Component {
  public:
    void Read(const engine::Settings& s) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Show();

    std::string clockPath_ = "Clock";
    engine::Ref<engine::GameObject> clock_;
};

}  // namespace game::ui
