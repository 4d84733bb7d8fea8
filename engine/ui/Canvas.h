#pragma once
// A screen-space UI canvas drawn over every sprite. It is laid out in reference units of
// 1920 x 1080 and scaled to the screen: the scale factor blends the width and height ratios
// (in log space, by `match`: 0 follows the width, 1 the height), so a 16:9 screen of any size
// shows the same layout. Canvases with a higher sortingOrder are drawn, and take the pointer,
// in front.
//
// Scene files: "components": [ { "type": "Canvas", "sortingOrder": 10, "match": 0.5 } ].

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
  public:
    static constexpr Vector2 kReference{1920, 1080};

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    float match() const { return match_; }
    // Screen pixels per canvas unit for the world's current screen size.
    float scaleFactor() const;
    // The canvas in its own units (the reference size, stretched along one axis when the
    // screen's shape differs).
    Vector2 canvasSize() const;
    // Screen pixels (origin bottom-left) to canvas units, and back.
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }
    Vector2 CanvasToScreen(Vector2 p) const { return p * scaleFactor(); }

    static float ScaleFactorFor(Vector2 screen, float match);

    void Read(const Settings& s) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortingOrder_ = 0;
    float match_ = 0.5f;
};

}  // namespace engine
