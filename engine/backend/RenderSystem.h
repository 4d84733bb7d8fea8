#pragma once
// Draws a world every frame: a WorldSystem whose Render phase builds the frame for the
// current target size and hands it to the renderer. The target size is the window's
// drawable size (or the screenshot size); setting it also gives the world its screen (the
// viewport) so cameras, the canvas and the pointer agree with what is drawn.

#include "engine/backend/FrameBuilder.h"
#include "engine/backend/Renderer.h"
#include "engine/core/WorldSystem.h"
#include "engine/core/fwd.h"

namespace engine {

class ImageCatalog;

class RenderSystem : public WorldSystem {
  public:
    // Adds itself to the world's systems; removes itself when destroyed. renderer may be
    // null (frames are then built only on request).
    RenderSystem(World& world, ImageCatalog& catalog, Renderer* renderer);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void SetTargetSize(int width, int height);
    // Gives a world the screen of a target of this size (its viewport) without drawing it:
    // cameras, canvases and the pointer then see the shape a picture of that size would show.
    static Viewport ApplyScreen(World& world, int width, int height);
    int targetWidth() const { return width_; }
    int targetHeight() const { return height_; }
    const Viewport& viewport() const { return viewport_; }

    // The frame of the world as it is now.
    RenderFrame BuildFrame();
    void Render() override;
    // The builder of every frame (for an overlay drawn over the game).
    FrameBuilder& builder() { return builder_; }

  private:
    World& world_;
    FrameBuilder builder_;
    Renderer* renderer_;
    int width_ = 1920, height_ = 1080;
    Viewport viewport_;
};

}  // namespace engine
