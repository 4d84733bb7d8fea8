#pragma once
// Sprite textures of one SDL renderer: each picture rasterised once per raster scale (see
// FrameBuilder) and kept while it is drawn; a texture no frame used for kIdleFrames frames
// (an old window scale after a resize) is freed. A missing or broken picture becomes a magenta
// checker, with one warning per id. The empty id is the round particle dot.

#include <map>
#include <string>
#include <utility>

#include <SDL.h>

namespace engine {

class ImageCatalog;

class SdlImageCache {
  public:
    static constexpr int kMaxSide = 4096;  // raster pixels per side at most
    static constexpr int kIdleFrames = 120;

    SdlImageCache(SDL_Renderer* renderer, ImageCatalog& catalog);
    ~SdlImageCache();
    SdlImageCache(const SdlImageCache&) = delete;
    SdlImageCache& operator=(const SdlImageCache&) = delete;

    // The texture of a picture at a raster scale (picture pixels times scale); never null
    // unless SDL itself fails.
    SDL_Texture* Get(const std::string& id, float rasterScale);
    // Pictures rasterised so far (each id and scale once while kept).
    int rasterisations() const { return rasterisations_; }
    // Called once per drawn frame: frees the textures left idle.
    void NextFrame();
    size_t kept() const { return textures_.size(); }
    bool IsPlaceholder(SDL_Texture* t) const { return t == placeholder_; }

  private:
    SDL_Texture* Make(const std::string& id, float rasterScale);
    SDL_Texture* FromPixels(const uint32_t* pixels, int w, int h);

    SDL_Renderer* renderer_;
    ImageCatalog& catalog_;
    struct Entry {
        SDL_Texture* texture;
        long lastUsed;
    };
    std::map<std::pair<std::string, int>, Entry> textures_;
    long frame_ = 0;
    std::map<std::string, bool> broken_;  // ids warned about
    SDL_Texture* placeholder_ = nullptr;
    SDL_Texture* dot_ = nullptr;
    int rasterisations_ = 0;
};

}  // namespace engine
