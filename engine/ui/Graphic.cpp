/*
 * Works out the alpha a graphic is drawn with and loads the settings that drawable elements share.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Settings.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Graphic::drawnAlpha() const {
    return color_.a * CanvasGroup::AlphaAbove(gameObject());
}

void Graphic::ReadGraphic(const Settings& s) {
    s.Get("color", color_);
    float a = color_.a;
    // A separate "alpha" overrides the colour's fourth component.
    if (s.Get("alpha", a)) color_.a = a;
    s.Get("raycastTarget", raycastTarget_);
}

}  // namespace engine
