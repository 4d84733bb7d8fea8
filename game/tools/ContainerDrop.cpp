/*
 * Lets a list hand one of its items over to a drag. Start indexes the items by object name and
 * disables them; OnPointerUp looks up the one under the finger and begins its drag, and Update
 * carries that drag on until the pointer is no longer held. dragged_ marks a drag in progress and
 * data_ is the event passed to the item throughout.
 */
#include "game/tools/ContainerDrop.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "game/tools/ItemDrag.h"
#include "game/ui/ObjectPath.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(ContainerDrop);

void ContainerDrop::Read(const engine::Settings& s) {
    s.Get("scroll", scrollPath_);
}

void ContainerDrop::Start() {
    if (!scrollPath_.empty())
        Scroll = ui::ObjectPath::Require(this, scrollPath_)->GetComponent<engine::ScrollView>();
    else
        Scroll = GetComponent<engine::ScrollView>();
    // Items sharing an object name share one entry, and the last one visited keeps it.
    for (ItemDrag* item : gameObject()->GetComponentsInChildren<ItemDrag>(true)) {
        item->SetEnabled(false);
        Itemes[item->name()] = item;
    }
}

void ContainerDrop::OnPointerUp(const engine::PointerEventData& e) {
    if (!(e.delta.y < -1)) return;
    engine::Graphic* under =
        world().Service<engine::CanvasSystem>().RaycastGraphic(e.screenPosition);
    if (!under) return;
    auto it = Itemes.find(under->gameObject()->name());
    if (it == Itemes.end() || !it->second) return;
    ItemDrag* item = it->second.get();
    item->SetEnabled(true);
    dragged_ = item;
    data_ = e;
    item->OnBeginDrag(data_);
}

void ContainerDrop::Update() {
    ItemDrag* item = dragged_.get();
    if (!item) return;
    auto& pointer = world().Service<engine::PointerInput>();
    if (pointer.held()) {
        // Only the position is refreshed; the other event fields keep their values from the
        // release.
        data_.screenPosition = pointer.position();
        item->OnDrag(data_);
        if (Scroll) Scroll->SetScrolling(false);
        return;
    }
    item->ReturnStarParent();
    item->SetEnabled(false);
    dragged_.reset();
    data_ = {};
    if (Scroll) Scroll->SetScrolling(true);
}

}  // namespace game::tools
