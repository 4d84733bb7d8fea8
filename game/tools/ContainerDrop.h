#pragma once
// The list that items are pulled out of. A release over it after a downward move (vertical
// delta below -1) takes the item under the finger (by object name), switches it on and starts
// its drag; from then on, while the finger is held the item follows and the list does not
// scroll; when it is let go the item goes home and switches off, and scrolling comes back.
//
// Scene settings: "scroll" (object path of the scroll view).

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class ScrollView;
}

namespace game::tools {

class ItemDrag;

class ContainerDrop : public engine::Component, public engine::IPointerUpHandler {
  public:
    void Read(const engine::Settings& s) override;
    void Start() override;
    void Update() override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    std::map<std::string, engine::Ref<ItemDrag>> Itemes;
    engine::Ref<engine::ScrollView> Scroll;

  private:
    engine::Ref<ItemDrag> dragged_;
    engine::PointerEventData data_;
    std::string scrollPath_;
};

}  // namespace game::tools
