/*
 * Answers a draw's request for a picture at a scale with an SDL texture, and decides how long that
 * texture is kept. Without a worker, Get goes through Make straight to the rasteriser. With one,
 * the key waits in pending_, its pixels come back through ready_, and Upload fills partial_ until
 * the texture is whole and Keep files it in textures_. A frame runs BeginFrame, the draws' calls
 * to Get, then EndFrame; frame_, counted by the first, is what staleness and eviction are measured
 * against.
 */
#include "engine/backend/sdl/SdlImageCache.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/backend/ImageCatalog.h"
#include "engine/backend/SpriteForecast.h"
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
            // Opaque up to r = 0.875, then falling to nothing at r = 1: r = 0.9375 gives 0.5,
            // stored as alpha 128. The corners, with r above 1, are clamped to 0.
            float a = std::clamp((1.0f - r) * 8.0f, 0.0f, 1.0f);
            dot[size_t(y * d + x)] = (uint32_t(a * 255 + 0.5f) << 24) | 0xFFFFFFu;
        }
    dot_ = FromPixels(dot.data(), d, d);
}

SdlImageCache::~SdlImageCache() {
    // The worker goes first: nothing it still makes is wanted.
    worker_.reset();
    if (partial_.texture) SDL_DestroyTexture(partial_.texture);
    // Several keys may share the placeholder, so it is skipped here and destroyed once afterwards.
    // The renderer must still exist, because SDL destroys a renderer's textures along with it.
    for (auto& [key, e] : textures_)
        if (e.texture != placeholder_) SDL_DestroyTexture(e.texture);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (dot_) SDL_DestroyTexture(dot_);
}

// Requests and half-done uploads are forgotten with the previous worker; finished textures stay.
// pending_ has to be emptied, or Request would take those pictures as still on their way and not
// ask the new worker for them.
void SdlImageCache::UseWorker(std::unique_ptr<SpriteRasterWorker> worker) {
    worker_ = std::move(worker);
    pending_.clear();
    wanted_.clear();
    ready_.clear();
    if (partial_.texture) SDL_DestroyTexture(partial_.texture);
    partial_ = {};
    missing_ = false;
    lastFrameComplete_ = true;
}

// The scale is kept in thousandths, so 1.25 and 1.2504 both give 1250 and share a texture.
// StandIn's search relies on the order by id, then scale.
SdlImageCache::Key SdlImageCache::KeyOf(const std::string& id, float rasterScale) {
    return {id, int(std::lround(rasterScale * 1000.0f))};
}

SDL_Texture* SdlImageCache::NewTexture(int w, int h) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SdlImageCache::FromPixels(const uint32_t* pixels, int w, int h) {
    SDL_Texture* t = NewTexture(w, h);
    if (t) SDL_UpdateTexture(t, nullptr, pixels, w * 4);
    return t;
}

bool SdlImageCache::Has(const std::string& id, float rasterScale) const {
    return textures_.count(KeyOf(id, rasterScale)) > 0;
}

SDL_Texture* SdlImageCache::Get(const std::string& id, float rasterScale) {
    if (id.empty()) return dot_;
    Key key = KeyOf(id, rasterScale);
    auto it = textures_.find(key);
    if (it == textures_.end() && !worker_) {
        Make(id, rasterScale);
        it = textures_.find(key);
    } else if (it == textures_.end()) {
        Request(id, rasterScale);
        // Stamped anew on each frame that draws the picture and still lacks it, which keeps
        // WithdrawStale from taking it back.
        if (pending_.count(key)) wanted_[key] = frame_;
        it = textures_.find(key);  // a picture without a size is a placeholder at once
        if (it == textures_.end()) {
            missing_ = true;
            return StandIn(id, key.second);
        }
    }
    it->second.lastUsed = frame_;
    it->second.generation = generation_;
    return it->second.texture;
}

// Starts at the id's smallest scale and keeps the nearest. On a tie the smaller stays: for 1500,
// with 1000 and 2000 kept, 1000 is drawn.
SDL_Texture* SdlImageCache::StandIn(const std::string& id, int scaleKey) {
    auto best = textures_.end();
    for (auto it = textures_.lower_bound(Key{id, INT_MIN});
         it != textures_.end() && it->first.first == id; ++it)
        if (best == textures_.end() ||
            std::abs(it->first.second - scaleKey) < std::abs(best->first.second - scaleKey))
            best = it;
    if (best == textures_.end()) return nullptr;
    best->second.lastUsed = frame_;
    return best->second.texture;
}

SdlImageCache::Size SdlImageCache::RasterSize(const std::string& id, float rasterScale) {
    std::optional<Vector2> size = catalog_.SizeOf(id);  // warns once when missing
    if (!size) return {};
    float s = rasterScale;
    float longest = std::max(size->x, size->y) * s;
    // Shrinks both sides alike: 2000 by 1000 at scale 3 would be 6000 wide, so s becomes 2.048 and
    // the raster 4096 by 2048. The key still holds the scale asked for.
    if (longest > kMaxSide) s *= kMaxSide / longest;
    return {std::max(1, int(std::lround(size->x * s))), std::max(1, int(std::lround(size->y * s))),
            true};
}

void SdlImageCache::Request(const std::string& id, float rasterScale) {
    if (!worker_ || id.empty()) return;
    Key key = KeyOf(id, rasterScale);
    if (textures_.count(key) || pending_.count(key)) return;
    Size size = RasterSize(id, rasterScale);
    if (!size.ok) {
        Keep(key, placeholder_, 0);
        return;
    }
    pending_.insert(key);
    worker_->Ask({id, key.second, ImageCatalog::PathOf(id).string(), size.w, size.h});
}

void SdlImageCache::Keep(Key key, SDL_Texture* t, size_t bytes) {
    auto [it, added] = textures_.emplace(std::move(key), Entry{t, bytes, frame_, generation_});
    if (added) bytes_ += bytes;
    ++changes_;
}

SDL_Texture* SdlImageCache::Broken(const std::string& id, const std::string& why) {
    if (!broken_[id]) {
        broken_[id] = true;
        Log::Warning("Sprite \"" + id + "\" cannot be drawn: " + why);
    }
    return placeholder_;
}

// A failure is filed under the key too, so the next draw finds the placeholder and does not try
// the picture again while that entry is kept.
SDL_Texture* SdlImageCache::Make(const std::string& id, float rasterScale) {
    Key key = KeyOf(id, rasterScale);
    Size size = RasterSize(id, rasterScale);
    if (!size.ok) {
        Keep(key, placeholder_, 0);
        return placeholder_;
    }
    std::string why;
    std::vector<uint32_t> pixels =
        SvgRasterizer::Rasterise(ImageCatalog::PathOf(id).string(), size.w, size.h, &why);
    if (pixels.empty()) {
        Keep(key, Broken(id, why), 0);
        return placeholder_;
    }
    ++rasterisations_;
    SDL_Texture* t = FromPixels(pixels.data(), size.w, size.h);
    if (!t) {
        Keep(key, placeholder_, 0);
        return placeholder_;
    }
    Keep(key, t, size_t(size.w) * size_t(size.h) * 4);
    return t;
}

void SdlImageCache::Upload(size_t share) {
    // A big picture goes up a band of rows at a time, over as many frames as its size needs.
    size_t used = 0;
    while (used < share && (partial_.texture || !ready_.empty())) {
        if (!partial_.texture) {
            SpriteRasterWorker::Result r = std::move(ready_.front());
            ready_.erase(ready_.begin());
            Key key{r.job.id, r.job.scaleKey};
            if (textures_.count(key)) {
                pending_.erase(key);
                continue;
            }
            if (r.pixels.empty()) {
                // Erased before the key is moved from, and on failure as well as success: a key
                // left in pending_ would keep Ready false.
                pending_.erase(key);
                Keep(std::move(key), Broken(r.job.id, r.why), 0);
                continue;
            }
            SDL_Texture* t = NewTexture(r.job.width, r.job.height);
            if (!t) {
                pending_.erase(key);
                Keep(std::move(key), placeholder_, 0);
                continue;
            }
            partial_ = {std::move(r), t, 0};
        }
        const SpriteRasterWorker::Job& job = partial_.result.job;
        size_t rowBytes = size_t(job.width) * 4;
        size_t left = size_t(job.height - partial_.rowsDone);
        // At least one row goes up even when less than a row's share is left, so the upload always
        // advances and passes the share by less than one row. With 4 MB and a width of 4096, a row
        // is 16384 bytes and 256 rows go up a frame: 16 frames for a height of 4096.
        int rows = int(std::clamp<size_t>((share - used) / rowBytes, 1, left));
        SDL_Rect band{0, partial_.rowsDone, job.width, rows};
        SDL_UpdateTexture(
            partial_.texture, &band,
            partial_.result.pixels.data() + size_t(partial_.rowsDone) * size_t(job.width),
            int(rowBytes));
        partial_.rowsDone += rows;
        used += size_t(rows) * rowBytes;
        if (partial_.rowsDone < job.height) break;
        Key key{job.id, job.scaleKey};
        pending_.erase(key);
        ++rasterisations_;
        Keep(std::move(key), partial_.texture, partial_.result.pixels.size() * 4);
        // The texture belongs to textures_ now; clearing the pointer here stops the destructor
        // from destroying it a second time.
        partial_ = {};
    }
}

void SdlImageCache::WithdrawStale() {
    bool stale = false;
    for (auto it = wanted_.begin(); it != wanted_.end();) {
        if (!pending_.count(it->first)) {
            it = wanted_.erase(it);  // made
            continue;
        }
        stale = stale || frame_ - it->second > kStaleFrames;
        ++it;
    }
    if (!stale) return;
    withdrawn_.clear();
    worker_->Withdraw(
        [this](const SpriteRasterWorker::Job& job) {
            auto it = wanted_.find(Key{job.id, job.scaleKey});
            return it != wanted_.end() && frame_ - it->second > kStaleFrames;
        },
        withdrawn_);
    // Only jobs the worker hands back are forgotten; any other stays pending, and its result is
    // uploaded as usual.
    for (const SpriteRasterWorker::Job& job : withdrawn_) {
        Key key{job.id, job.scaleKey};
        pending_.erase(key);
        wanted_.erase(key);
    }
}

void SdlImageCache::Drop(std::map<Key, Entry>::iterator it) {
    if (it->second.texture != placeholder_) SDL_DestroyTexture(it->second.texture);
    ++changes_;
    bytes_ -= it->second.bytes;
    textures_.erase(it);
}

// The idle sweep runs only when frame_ is a multiple of 120, so an old size's texture goes 120 to
// 239 frames after its last use.
void SdlImageCache::Evict() {
    // An old window size's textures, once they have not been drawn for a while.
    if (frame_ % kIdleFrames == 0)
        for (auto it = textures_.begin(); it != textures_.end();) {
            auto next = std::next(it);
            if (it->second.generation < generation_ && frame_ - it->second.lastUsed >= kIdleFrames)
                Drop(it);
            it = next;
        }
    // Past the budget: the least recently drawn first, never one of this frame.
    while (bytes_ > budget_) {
        // Entries of 0 bytes are passed over, as dropping them frees nothing. Textures that Upload
        // has just filed carry this frame's number, so bytes_ can stay above the budget for a
        // while.
        auto oldest = textures_.end();
        for (auto it = textures_.begin(); it != textures_.end(); ++it)
            if (it->second.bytes > 0 && it->second.lastUsed < frame_ &&
                (oldest == textures_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == textures_.end()) break;
        Drop(oldest);
    }
}

void SdlImageCache::BeginFrame(const Viewport& viewport) {
    ++frame_;
    if (viewport.w != lastW_ || viewport.h != lastH_) {
        if (lastW_ != 0) ++generation_;
        lastW_ = viewport.w;
        lastH_ = viewport.h;
    }
    viewport_ = viewport;
    if (worker_) {
        worker_->Take(ready_);
        Upload(kUploadBytesPerFrame);
        WithdrawStale();
    }
    Evict();
    missing_ = false;
}

void SdlImageCache::EndFrame() {
    lastFrameComplete_ = !missing_;
    // SceneChanged clears this, so Ready waits for a frame drawn after the change; until then
    // lastFrameComplete_ still speaks of the old scene.
    drawnSinceChange_ = true;
}

void SdlImageCache::Finish() {
    if (!worker_) return;
    worker_->WaitUntilDone();
    worker_->Take(ready_);
    Upload(SIZE_MAX);
}

void SdlImageCache::Prepare(std::string_view sceneName) {
    if (!worker_) return;
    // Goes through Request alone, so these pictures get no stamp in wanted_ and cannot go stale
    // before a draw has asked for them.
    for (const SpriteForecast::Need& n : SpriteForecast::ForScene(sceneName, catalog_, viewport_))
        Request(n.id, n.rasterScale);
}

bool SdlImageCache::Ready() const {
    return !worker_ || (pending_.empty() && lastFrameComplete_ && drawnSinceChange_);
}

}  // namespace engine
