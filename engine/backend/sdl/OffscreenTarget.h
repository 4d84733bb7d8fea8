#pragma once
// A render target without a display: SDL's software renderer drawing onto a memory surface.
// Headless screenshots and the render benchmark use it; it needs no video driver.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

class ImageCatalog;

class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height, ImageCatalog& catalog);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    SdlRenderer& renderer() { return *renderer_; }
    SDL_Renderer* sdl() const { return sdl_; }
    // The surface's pixels as they are now.
    PngFile::Image Pixels() const;
    bool SavePng(const std::string& path) const;

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
