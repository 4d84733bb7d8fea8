#pragma once
// A scrolling list: dragging the pointer over it moves its content (a child element) along
// the allowed axes, kept so the content never leaves a gap in the view (content smaller than
// the view stays at the view's left and top edges). Scrolling can be switched off and on
// (while an item is pulled out of the list, say); switched off, drags move nothing.
//
// Scene files: { "type": "ScrollView", "content": "Viewport/Content", "horizontal": true,
// "vertical": false }. The view's own rectangle is the visible area.

#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    bool scrolling() const { return scrolling_; }
    void SetScrolling(bool on) { scrolling_ = on; }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    bool dragging() const { return dragging_; }
    // The content element; null when the path names none.
    RectTransform* content() const;

    // Moves the content by a distance in screen pixels, within the limits.
    void ScrollBy(Vector2 screenDelta);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    void Read(const Settings& s) override;

  private:
    std::string contentPath_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool scrolling_ = true;
    bool dragging_ = false;
};

}  // namespace engine
