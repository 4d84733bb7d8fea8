#pragma once
// Turns a world into draw commands for a viewport: the scene through the main camera (sprites
// and particles by drawing order, ties in tree order, particles after sprites of the same
// order), then the UI canvases back to front on top.
//
// Scene sprites: the object's position, z rotation and scale; the drawn size is the sprite's
// size when one was given, else its picture's size at 100 picture pixels per scene unit (a
// missing picture: 1 x 1). Colours are clamped to [0, 1]; nothing fully transparent or fully
// outside the viewport is emitted. Without a main camera no scene is drawn.
// UI: images (an image without a sprite, or a raw image without a texture, is a plain fill;
// a filled image keeps the left fillAmount share), raw images and texts, at the canvas's
// scale for the viewport; alpha includes the canvas groups'.
//
// Overlay: an optional callback that appends its own commands after the UI (drawn on top
// of everything, in target pixels of the viewport it is given).
//
// Raster scale: the window's pixels per picture pixel (camera: viewport height over the
// camera's height in picture pixels; UI: the canvas scale), times a power-of-two step
// (1/8 .. 4) for sprites drawn much smaller or larger, so a picture is rasterised once per
// window scale and step, not per frame.

#include <functional>
#include <utility>
#include <vector>

#include "engine/backend/DrawCommand.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Viewport.h"

namespace engine {

class World;
class ImageCatalog;

class FrameBuilder {
  public:
    using Overlay = std::function<void(const Viewport&, std::vector<DrawCommand>&)>;

    explicit FrameBuilder(ImageCatalog& catalog) : catalog_(catalog) {}

    // Replaces the overlay (empty: none).
    void SetOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

    // The frame of a target of this size (the viewport is its letterbox).
    RenderFrame Build(World& world, int targetWidth, int targetHeight);
    // Appends the commands of the world's current state for a viewport.
    void Append(World& world, const Viewport& viewport, std::vector<DrawCommand>& out);

    // The power-of-two step for a picture drawn `ratio` times its base raster size.
    static float RasterStep(float ratio);

  private:
    void AppendScene(World& world, const Viewport& vp, std::vector<DrawCommand>& out);
    void AppendUi(World& world, const Viewport& vp, std::vector<DrawCommand>& out);

    ImageCatalog& catalog_;
    Overlay overlay_;
};

}  // namespace engine
