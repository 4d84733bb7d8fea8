#pragma once
// Base of the UI elements that draw something (Image, RawImage, Text): a colour with alpha,
// and whether the element catches the pointer (raycastTarget). An element that catches the
// pointer hides whatever is behind it from the pointer, handler or not.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Alpha as drawn: own alpha times every canvas group's above it.
    float drawnAlpha() const;

  protected:
    // Reads "color", "alpha" and "raycastTarget"; subclasses call it from Read.
    void ReadGraphic(const Settings& s);

  private:
    Color color_{};
    bool raycastTarget_ = true;
};

}  // namespace engine
