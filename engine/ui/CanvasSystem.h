#pragma once
// The world's UI: the enabled canvases, the screen size they scale to, and the pointer's view
// of them. A world service (world.Service<CanvasSystem>()), and the pointer target provider
// for the UI (priority 100, so it is asked before the scene's colliders).
//
// Hit test: canvases front to back (higher sortingOrder first, then the later enabled one),
// elements front to back (later siblings and children in front). The first element whose
// graphic catches the pointer (raycastTarget, under canvas groups that block) and whose
// rectangle holds the point decides: the result is the nearest object from it upwards (within
// its canvas) with an enabled pointer handler, or that element itself when none has one, so
// that a UI panel always keeps the pointer from what lies behind it. Inactive objects,
// disabled graphics and graphics that cannot be seen (drawn alpha at or below
// PointerVisibility::kClearAlpha) are never hit. A full-screen graphic drawn at
// PointerVisibility::kCoverAlpha or more (an opaque panel, a fade) covers what lies behind
// it even when it does not catch the pointer: the hit test stops at it and returns its own
// object, so neither earlier UI nor the scene's colliders get the press (see
// engine/input/PointerVisibility.h).

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class World;
class Canvas;
class Graphic;

class CanvasSystem : public PointerTargetProvider {
  public:
    static constexpr int kPriority = 100;

    explicit CanvasSystem(World& world);  // asks the pointer to consult the UI first
    ~CanvasSystem() override;
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    // Screen size in pixels; the window sets it (default 1920 x 1080).
    Vector2 screenSize() const { return screen_; }
    void SetScreenSize(Vector2 pixels) { screen_ = pixels; }

    void Add(Canvas* c);
    void Remove(Canvas* c);
    // Enabled canvases, back to front.
    std::vector<Canvas*> canvases() const;

    int priority() const override { return kPriority; }
    GameObject* HitTest(Vector2 screenPosition) override;
    // The front-most graphic under the point that takes or stops the pointer (one that
    // catches it, or a cover); null when none.
    Graphic* RaycastGraphic(Vector2 screenPosition) const;
    // Whether a rectangle in canvas units holds a whole canvas of that size.
    static bool CoversCanvas(const UiRect& rect, Vector2 canvasSize);

    // What the window draws, back to front, with rectangles in canvas units.
    struct DrawItem {
        const Canvas* canvas;
        const Graphic* graphic;
        UiRect rect;
        float alpha;  // the graphic's alpha times its canvas groups'
    };
    std::vector<DrawItem> DrawList() const;

    // The object from go upwards (not past its canvas) with an enabled pointer handler.
    static GameObject* HandlerObject(GameObject* go);

  private:
    Graphic* Raycast(Vector2 screenPosition, bool* cover) const;

    World& world_;
    Vector2 screen_{1920, 1080};
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
