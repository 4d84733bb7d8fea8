#pragma once
// Draws one image at its object's transform. What the window needs to draw it: the image id
// (a sprite path such as "tools/toothbrush"), the colour with its alpha (a 32-bit float that
// may leave [0, 1]: game code lowers it below 0 when it fades a spot away; the window clamps
// it), the drawing order (higher in front, ties in tree order), and the world transform.
// Switched off (enabled false) or on an inactive object it is not drawn.
//
// Scene files: "sprite": { "image": "tools/toothbrush", "order": -20, "color": [1, 1, 1, 1],
// "size": [1.2, 0.4], "enabled": true }. "size" is the image's size in scene units at scale 1
// (default 1 x 1), centred on the object's position. Without a "size" the window draws the
// image at its own size (its picture's width and height at 100 px per unit).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/DrawOrder.h"

namespace engine {

// Axis-aligned box in scene units.
struct Bounds2D {
    Vector2 min, max;
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class SpriteRenderer : public Component, public IDrawOrder {
  public:
    int drawOrder() const override { return order_; }
    // Its alpha while it is switched on (an image still to be given counts), else 0.
    float shownAlpha() const override { return isActiveAndEnabled() ? color_.a : 0.0f; }
    const std::string& image() const { return image_; }
    void SetImage(std::string id) { image_ = std::move(id); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int o) { order_ = o; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) {
        size_ = s;
        sizeSet_ = true;
    }
    // Whether a size was given (scene file or SetSize).
    bool sizeSet() const { return sizeSet_; }

    // The image's box in the scene, through the object's position, rotation and scale.
    Bounds2D bounds() const;
    // Drawn this frame: enabled, on an active object, with an image.
    bool visible() const;

    // Visible sprites of a world in drawing order (back to front).
    static std::vector<SpriteRenderer*> DrawList(const World& world);

    void Read(const Settings& s) override;

  private:
    std::string image_;
    Color color_{};
    int order_ = 0;
    Vector2 size_{1, 1};
    bool sizeSet_ = false;
};

}  // namespace engine
