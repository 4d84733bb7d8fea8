#pragma once
// One thing to draw, in target pixels (origin top-left, y down), as the frame builder hands
// it to a renderer. Images are drawn centred on (x, y), w x h pixels, turned `angle` degrees
// clockwise on the screen, mirrored by the flips, tinted by `color` (components in [0, 1]),
// and, for a filled image, cut to the left `fill` share of the picture. Texts are laid out in
// the rectangle (x, y) .. (x + w, y + h). Fills are plain rectangles there.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

struct DrawCommand {
    enum class Kind { Image, Text, Fill };
    Kind kind = Kind::Image;
    std::string image;  // Image: sprite id ("" draws the round particle dot)
    float x = 0, y = 0, w = 0, h = 0;
    float angle = 0;
    bool flipX = false, flipY = false;
    float fill = 1;
    Color color{};
    // Image: raster pixels per picture pixel (the window's pixel scale, in steps), so a
    // renderer can rasterise the picture once per scale.
    float rasterScale = 1;
    // Text:
    std::string text;
    int fontPixels = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;

    bool operator==(const DrawCommand&) const = default;
};

}  // namespace engine
