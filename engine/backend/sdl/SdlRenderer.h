#pragma once
// Draws frames with an SDL renderer (accelerated in the window, software off-screen): the
// clear colour (black) wherever the frame draws nothing, so also in the bars around the
// viewport, then each command clipped to the viewport. Pictures come from an
// SdlImageCache, texts from an SdlTextCache. A window's renderer may skip a frame that would
// draw the same picture again (SkipUnchanged, see FrameChange): drew() then says whether the
// last Draw drew, and so whether there is anything new to present.

#include <SDL.h>

#include "engine/backend/FrameChange.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/sdl/SdlImageCache.h"
#include "engine/backend/sdl/SdlTextCache.h"

namespace engine {

class ImageCatalog;

class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, ImageCatalog& catalog);

    void Draw(const RenderFrame& frame) override;
    // The colour under everything (black unless set: a test can pick one no picture uses).
    void SetClearColor(Color c) { clear_ = c; }
    SdlImageCache& images() { return images_; }
    SdlTextCache& texts() { return texts_; }
    SDL_Renderer* sdl() const { return renderer_; }
    void SkipUnchanged(bool on) { skipUnchanged_ = on; }
    // The next Draw draws whatever it holds (the window was exposed, a picture is read back).
    void Invalidate() { change_.Invalidate(); }
    bool drew() const { return drew_; }
    long drawnFrames() const { return drawnFrames_; }

  private:
    void DrawImage(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void DrawFill(const DrawCommand& c);

    SDL_Renderer* renderer_;
    Color clear_{0, 0, 0, 1};
    SdlImageCache images_;
    SdlTextCache texts_;
    bool skipUnchanged_ = false;
    FrameChange change_;
    bool drew_ = false;
    long drawnFrames_ = 0;
};

}  // namespace engine
