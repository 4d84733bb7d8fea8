#include "engine/backend/sdl/SdlImageCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/ImageCatalog.h"
#include "engine/backend/sdl/SvgRasterizer.h"
#include "engine/core/Log.h"

namespace engine {

SdlImageCache::SdlImageCache(SDL_Renderer* renderer, ImageCatalog& catalog)
    : renderer_(renderer), catalog_(catalog) {
    // Missing art: a loud magenta and white checker nobody takes for finished art.
    const int n = 32;
    std::vector<uint32_t> checker(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            checker[size_t(y * n + x)] = ((x / 8 + y / 8) % 2) ? 0xFFFF00FFu : 0xFFFFFFFFu;
    placeholder_ = FromPixels(checker.data(), n, n);
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    // The particle dot: a disc with a soft rim.
    const int d = 64;
    std::vector<uint32_t> dot(d * d);
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            float dx = (x + 0.5f) / d * 2 - 1, dy = (y + 0.5f) / d * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp((1.0f - r) * 8.0f, 0.0f, 1.0f);
            dot[size_t(y * d + x)] = (uint32_t(a * 255 + 0.5f) << 24) | 0xFFFFFFu;
        }
    dot_ = FromPixels(dot.data(), d, d);
}

SdlImageCache::~SdlImageCache() {
    for (auto& [key, e] : textures_)
        if (e.texture != placeholder_) SDL_DestroyTexture(e.texture);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Texture* SdlImageCache::FromPixels(const uint32_t* pixels, int w, int h) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SdlImageCache::Get(const std::string& id, float rasterScale) {
    if (id.empty()) return dot_;
    std::pair<std::string, int> key{id, int(std::lround(rasterScale * 1000.0f))};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = Make(id, rasterScale);
    textures_.emplace(std::move(key), Entry{t, frame_});
    return t;
}

void SdlImageCache::NextFrame() {
    ++frame_;
    if (frame_ % kIdleFrames != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed < kIdleFrames) {
            ++it;
            continue;
        }
        if (it->second.texture != placeholder_) SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
}

SDL_Texture* SdlImageCache::Make(const std::string& id, float rasterScale) {
    std::optional<Vector2> size = catalog_.SizeOf(id);  // warns once when missing
    if (!size) return placeholder_;
    float s = rasterScale;
    float longest = std::max(size->x, size->y) * s;
    if (longest > kMaxSide) s *= kMaxSide / longest;
    int w = std::max(1, int(std::lround(size->x * s)));
    int h = std::max(1, int(std::lround(size->y * s)));
    std::string why;
    std::vector<uint32_t> pixels =
        SvgRasterizer::Rasterise(ImageCatalog::PathOf(id).string(), w, h, &why);
    if (pixels.empty()) {
        if (!broken_[id]) {
            broken_[id] = true;
            Log::Warning("Sprite \"" + id + "\" cannot be drawn: " + why);
        }
        return placeholder_;
    }
    ++rasterisations_;
    SDL_Texture* t = FromPixels(pixels.data(), w, h);
    return t ? t : placeholder_;
}

}  // namespace engine
