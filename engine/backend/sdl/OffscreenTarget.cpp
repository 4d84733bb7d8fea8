/*
 * Owns a chain of memory surface, SDL software renderer and SdlRenderer, each built on the one
 * before. Creation stops at the first failure, which leaves renderer_ null and ok() false. Drawing
 * goes into the surface, and Pixels and SavePng copy it out.
 */
#include "engine/backend/sdl/OffscreenTarget.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height, ImageCatalog& catalog)
    : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("Cannot make an off-screen picture: ") + SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        Log::Error(std::string("Cannot draw off-screen: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, catalog);
}

OffscreenTarget::~OffscreenTarget() {
    // Taken down in reverse, since SdlRenderer was given sdl_ and sdl_ draws into the surface.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

PngFile::Image OffscreenTarget::Pixels() const {
    PngFile::Image img;
    if (!surface_) return img;
    img.width = width_;
    img.height = height_;
    img.pixels.resize(size_t(width_) * size_t(height_));
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by the pitch in bytes, which may exceed width_ * 4.
        auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(surface_->pixels) +
                                              size_t(y) * size_t(surface_->pitch));
        // The alpha is forced to opaque: 0x00102030 becomes 0xFF102030.
        for (int x = 0; x < width_; ++x)
            img.pixels[size_t(y) * size_t(width_) + size_t(x)] = row[x] | 0xFF000000u;
    }
    SDL_UnlockSurface(surface_);
    return img;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    return surface_ && PngFile::Save(path, Pixels());
}

}  // namespace engine
