#pragma once
// Which pictures a scene will draw, read from its file before it loads, so a renderer can
// rasterise them ahead: every string in an object's fields (the sprite, a UI image, an
// animator's keys, a component's list of pictures) that names a picture under
// assets/sprites, and the same in the prefabs the scene places. Each comes with the raster
// scale the frame builder will most likely ask for in this viewport:
//   scene sprites: the camera's pixels per picture pixel (the scene's camera's orthographic
//                  size, 5 when it gives none) times the step of the sprite's drawn size
//                  (its "size" and the scales down its branch);
//   UI pictures:   the canvas scale times the step of the rectangle's width (anchors and
//                  sizes down from the canvas) over the picture's width.
// A guess that misses costs one extra picture; what is drawn is still rasterised when drawn.
// An unreadable scene or prefab forecasts nothing (the load itself reports it).

#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Viewport.h"

namespace engine {

class ImageCatalog;

class SpriteForecast {
  public:
    struct Need {
        std::string id;
        float rasterScale = 1;
        bool operator==(const Need&) const = default;
    };

    // assets/scenes/<name>.json and its prefabs; each id and scale once, in file order.
    static std::vector<Need> ForScene(std::string_view sceneName, ImageCatalog& catalog,
                                      const Viewport& viewport);
    // The same for scene text (file names it nowhere: nothing is reported).
    static std::vector<Need> ForText(std::string_view json, ImageCatalog& catalog,
                                     const Viewport& viewport);
};

}  // namespace engine
