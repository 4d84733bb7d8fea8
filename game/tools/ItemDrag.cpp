/*
 * Lends a list item to a cursor element for the length of one drag. Awake resolves the scene paths
 * and remembers the parent, begin-drag hangs the item under the cursor, and each drag event moves
 * the cursor, so the item comes along as its child. End-drag undoes the reparenting and the
 * raycast change. Awake uses the paths that Read stores, so Read has to run first.
 */
#include "game/tools/ItemDrag.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ObjectPath.h"

namespace game::tools {

ENGINE_REGISTER_COMPONENT(ItemDrag);

void ItemDrag::Read(const engine::Settings& s) {
    s.Get("cursor", cursorPath_);
    s.Get("canvas", canvasPath_);
    s.Get("endTransform", endPath_);
}

void ItemDrag::Awake() {
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
    parent_ = startParent_ = transform()->parent();
    if (!cursorPath_.empty()) Cursor = ui::ObjectPath::Require(this, cursorPath_);
    if (!canvasPath_.empty())
        Canvas = ui::ObjectPath::Require(this, canvasPath_)->GetComponent<engine::Canvas>();
    if (!endPath_.empty()) EndTransform = ui::ObjectPath::Resolve(this, endPath_);
}

void ItemDrag::OnBeginDrag(const engine::PointerEventData&) {
    // Done before the cursor check, so an item without a cursor lets the pointer through as well
    // until ReturnStarParent.
    if (canvasGroup_) canvasGroup_->SetBlocksRaycasts(false);
    if (!Cursor) return;
    transform()->SetParent(Cursor->transform(), false);
    parent_ = Cursor->transform();
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, -50});
}

void ItemDrag::OnDrag(const engine::PointerEventData& e) {
    if (!Cursor || !Canvas) return;
    // The pointer as a point of the canvas, where the cursor is put.
    engine::Vector2 local = Canvas->ScreenToCanvas(e.screenPosition);
    if (auto* rect = Cursor->GetComponent<engine::RectTransform>()) {
        engine::Vector2 size = Canvas->canvasSize();
        engine::Vector2 anchor = rect->anchorMin();
        // An anchored position counts from the anchor, so the anchor's share of the canvas is
        // taken off: with anchor (0.5, 0.5) on an 800 x 600 canvas, point (500, 400) becomes (100,
        // 100).
        posCursor = local - engine::Vector2{anchor.x * size.x, anchor.y * size.y};
        rect->SetAnchoredPosition(posCursor);
    }
    transform()->SetLocalScale({1, 1, 1});
}

void ItemDrag::ReturnStarParent() {
    if (canvasGroup_) canvasGroup_->SetBlocksRaycasts(true);
    transform()->SetParent(startParent_, false);
    parent_ = startParent_;
}

void ItemDrag::OnEndDrag(const engine::PointerEventData&) {
    ReturnStarParent();
    SetEnabled(false);
}

}  // namespace game::tools
