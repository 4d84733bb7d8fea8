#pragma once
// Sprite textures of one SDL renderer: each picture rasterised once per raster scale (see
// FrameBuilder) and kept across scene changes, within a budget of pixel memory (256 MB by
// default): past it the least recently drawn textures go. Textures of an old window size
// (after a resize) go once they have not been drawn for kIdleFrames frames. A missing or
// broken picture becomes a magenta checker, with one warning per id. The empty id is the
// round particle dot.
//
// Two ways to rasterise:
//   at once (off-screen pictures, the default): Get rasterises on the calling thread, so a
//       picture always shows everything and never depends on a thread's timing;
//   on a worker (the window, UseWorker): Get never waits. A picture not made yet is asked
//       for and, meanwhile, the same picture at another scale stands in, or nothing is
//       drawn. Finished pixels go up to textures at the start of a frame, at most
//       kUploadBytesPerFrame a frame (a big picture in bands of rows over several frames),
//       so no frame stalls. What a draw asked for and stopped drawing (a zoom's passing
//       scales) is taken back from the worker after kStaleFrames frames; what is asked for
//       ahead stays asked. As the world's SpritePreparer it rasterises a coming scene's
//       pictures ahead (SpriteForecast) and answers whether the scene on screen has them all.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/backend/Viewport.h"
#include "engine/backend/sdl/SpriteRasterWorker.h"
#include "engine/core/SpritePreparer.h"

namespace engine {

class ImageCatalog;

class SdlImageCache : public SpritePreparer {
  public:
    static constexpr int kMaxSide = 4096;  // raster pixels per side at most
    static constexpr int kIdleFrames = 120;
    static constexpr size_t kDefaultBudgetBytes = size_t(256) << 20;
    static constexpr size_t kUploadBytesPerFrame = size_t(4) << 20;
    // A picture a draw asked for and no frame has drawn for this long is taken back from the
    // worker before it starts (a zoom asks for a new scale every frame).
    static constexpr int kStaleFrames = 30;

    SdlImageCache(SDL_Renderer* renderer, ImageCatalog& catalog);
    ~SdlImageCache() override;
    SdlImageCache(const SdlImageCache&) = delete;
    SdlImageCache& operator=(const SdlImageCache&) = delete;

    // Rasterises on this worker from now on (null: at once again).
    void UseWorker(std::unique_ptr<SpriteRasterWorker> worker);
    SpriteRasterWorker* worker() const { return worker_.get(); }
    // The viewport coming scenes are forecast for (each drawn frame sets it too).
    void SetViewport(const Viewport& viewport) { viewport_ = viewport; }
    // The pixel memory the textures may take (the placeholder and the dot not counted).
    void SetBudget(size_t bytes) { budget_ = bytes; }

    // The texture of a picture at a raster scale (picture pixels times scale). At once:
    // never null unless SDL itself fails. On a worker: null while neither this scale nor
    // another of the same picture is made.
    SDL_Texture* Get(const std::string& id, float rasterScale);
    // Asks for a picture ahead of its first draw (on a worker; at once it waits for the draw).
    void Request(const std::string& id, float rasterScale);

    // Around each drawn frame: BeginFrame turns finished pixels into textures (within the
    // frame's share) and lets go of what the budget and old window sizes say; EndFrame notes
    // whether the frame lacked a picture.
    void BeginFrame(const Viewport& viewport);
    void EndFrame();
    // Blocks until the worker has finished everything asked for and makes every texture
    // (tests, benchmarks; nothing in the game waits).
    void Finish();

    // --- SpritePreparer ---
    void Prepare(std::string_view sceneName) override;
    void SceneChanged() override { drawnSinceChange_ = false; }
    bool Ready() const override;

    // Pictures rasterised so far (each id and scale once while kept).
    int rasterisations() const { return rasterisations_; }
    size_t kept() const { return textures_.size(); }
    size_t bytes() const { return bytes_; }
    // Pictures asked of the worker and not yet textures.
    size_t waiting() const { return pending_.size(); }
    bool Has(const std::string& id, float rasterScale) const;
    bool IsPlaceholder(SDL_Texture* t) const { return t == placeholder_; }
    // Moves with every texture made or freed: a frame drawn again after it moved may look
    // different with the same commands.
    uint64_t changes() const { return changes_; }
    // Nothing asked for is still on its way, and the last frame had every picture it drew.
    bool settled() const {
        return pending_.empty() && ready_.empty() && !partial_.texture && lastFrameComplete_;
    }

  private:
    using Key = std::pair<std::string, int>;
    struct Entry {
        SDL_Texture* texture;
        size_t bytes;
        long lastUsed;   // frame
        int generation;  // window size it was last drawn at
    };
    struct Size {
        int w = 0, h = 0;
        bool ok = false;
    };

    static Key KeyOf(const std::string& id, float rasterScale);
    Size RasterSize(const std::string& id, float rasterScale);
    SDL_Texture* Make(const std::string& id, float rasterScale);
    SDL_Texture* NewTexture(int w, int h);
    SDL_Texture* FromPixels(const uint32_t* pixels, int w, int h);
    SDL_Texture* Broken(const std::string& id, const std::string& why);
    SDL_Texture* StandIn(const std::string& id, int scaleKey);
    void Keep(Key key, SDL_Texture* t, size_t bytes);
    void Upload(size_t share);
    void WithdrawStale();
    void Evict();
    void Drop(std::map<Key, Entry>::iterator it);

    SDL_Renderer* renderer_;
    ImageCatalog& catalog_;
    std::map<Key, Entry> textures_;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultBudgetBytes;
    long frame_ = 0;
    int generation_ = 0;
    int lastW_ = 0, lastH_ = 0;
    Viewport viewport_ = Viewport::Letterbox(1920, 1080);
    std::map<std::string, bool> broken_;  // ids warned about
    SDL_Texture* placeholder_ = nullptr;
    SDL_Texture* dot_ = nullptr;
    int rasterisations_ = 0;
    uint64_t changes_ = 0;

    std::unique_ptr<SpriteRasterWorker> worker_;
    std::set<Key> pending_;       // asked of the worker
    std::map<Key, long> wanted_;  // pending pictures a draw asked for: the last frame it did
    std::vector<SpriteRasterWorker::Job> withdrawn_;
    std::vector<SpriteRasterWorker::Result> ready_;  // finished, not yet textures
    struct Partial {
        SpriteRasterWorker::Result result;
        SDL_Texture* texture = nullptr;  // null: none going up
        int rowsDone = 0;
    } partial_;             // the picture going up to its texture, band by band
    bool missing_ = false;  // this frame lacked a picture
    bool lastFrameComplete_ = true;
    bool drawnSinceChange_ = true;
};

}  // namespace engine
