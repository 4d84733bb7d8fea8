#pragma once
// An item that can be pulled out of a scrolling list: while dragged it rides under a cursor
// element that follows the finger, and it lets the pointer through to what lies below; let
// go, it goes back under its own parent and switches itself off.
//
// Scene settings: "cursor" and "canvas" (object paths, see game/ui/ObjectPath.h), optional
// "endTransform".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class CanvasGroup;
class Canvas;
class Transform;
}  // namespace engine

namespace game::tools {

class ItemDrag : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    void Awake() override;
    void Read(const engine::Settings& s) override;

    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    // Back under the start parent, catching the pointer again.
    void ReturnStarParent();

    engine::Ref<engine::GameObject> Cursor;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::GameObject> EndTransform;
    engine::Vector2 posCursor;

  private:
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Transform* parent_ = nullptr;
    engine::Transform* startParent_ = nullptr;
    std::string cursorPath_, canvasPath_, endPath_;
};

}  // namespace game::tools
