// The sprite texture cache: pictures made on the worker equal those made at once, a frame
// never waits for the worker, the pixel budget lets the least recently drawn go, an old
// window size's textures go, and shutting down with work queued neither hangs nor leaks.

#include "engine/backend/sdl/SdlImageCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "TestWorld.h"
#include "engine/backend/ImageCatalog.h"
#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/SpriteRasterWorker.h"
#include "engine/backend/sdl/SvgRasterizer.h"

namespace {

using engine::DrawCommand;
using engine::RenderFrame;
using engine::SpriteRasterWorker;

RenderFrame FrameOf(std::vector<DrawCommand> cmds, int w = 640, int h = 360) {
    RenderFrame f;
    f.width = w;
    f.height = h;
    f.viewport = engine::Viewport::Letterbox(w, h);
    f.commands = std::move(cmds);
    return f;
}

DrawCommand Picture(const std::string& id, float x, float y, float size, float scale) {
    DrawCommand c;
    c.image = id;
    c.x = x;
    c.y = y;
    c.w = c.h = size;
    c.rasterScale = scale;
    return c;
}

// A rasteriser that holds every job until the test opens it: the worker as slow as we like.
class Gate {
  public:
    SpriteRasterWorker::Rasterise Fn() {
        return [this](const std::string& path, int w, int h, std::string* why) {
            std::unique_lock<std::mutex> lock(m_);
            ++started_;
            cv_.notify_all();
            cv_.wait(lock, [this] { return open_; });
            return engine::SvgRasterizer::Rasterise(path, w, h, why);
        };
    }
    void Open() {
        std::lock_guard<std::mutex> lock(m_);
        open_ = true;
        cv_.notify_all();
    }
    void WaitStarted(int n) {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [&] { return started_ >= n; });
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
    int started_ = 0;
};

// Real art of the game at the sizes the window asks for.
const std::vector<DrawCommand> kRoom = {
    Picture("room/chair", 160, 180, 200, 0.72f), Picture("room/door_open", 420, 170, 180, 0.36f),
    Picture("menu/title", 320, 80, 300, 1.44f), Picture("hippo/body", 480, 260, 150, 0.72f)};

// Two ways to take the worker's pictures: all at once (Finish), or frame by frame within
// each frame's share (the room's big picture goes up in bands over several frames).
class WorkerPictures : public ::testing::TestWithParam<bool> {};

TEST_P(WorkerPictures, EqualThoseMadeAtOnce) {
    const bool frameByFrame = GetParam();
    engine::ImageCatalog catalog;
    engine::OffscreenTarget atOnce(640, 360, catalog), onWorker(640, 360, catalog);
    ASSERT_TRUE(atOnce.ok() && onWorker.ok());
    auto& images = onWorker.renderer().images();
    images.UseWorker(std::make_unique<SpriteRasterWorker>());
    std::vector<DrawCommand> cmds = kRoom;
    cmds.insert(cmds.begin(), Picture("room/room", 320, 180, 640, 1.44f));  // ~4096 x 1475
    auto f = FrameOf(cmds);
    atOnce.renderer().Draw(f);
    onWorker.renderer().Draw(f);  // asks the worker; draws what it has (nothing yet)
    EXPECT_FALSE(images.Ready());
    int frames = 1;
    if (frameByFrame) {
        images.worker()->WaitUntilDone();
        while (!images.Ready() && frames < 100) {
            onWorker.renderer().Draw(f);
            ++frames;
        }
        EXPECT_GT(frames, 3) << "the big picture went up in one frame";
    } else {
        images.Finish();
        onWorker.renderer().Draw(f);
    }
    EXPECT_TRUE(images.Ready());
    EXPECT_EQ(images.rasterisations(), 5);
    EXPECT_EQ(atOnce.renderer().images().rasterisations(), 5);
    auto a = atOnce.Pixels(), b = onWorker.Pixels();
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    EXPECT_TRUE(a.pixels == b.pixels) << "the worker's pictures differ from those made at once";
}

INSTANTIATE_TEST_SUITE_P(Taken, WorkerPictures, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "FrameByFrame" : "AllAtOnce"; });

TEST(SdlImageCacheTest, AFrameNeverWaitsForTheWorkerAndAnotherScaleStandsIn) {
    engine::ImageCatalog catalog;
    engine::OffscreenTarget target(640, 360, catalog);
    auto& images = target.renderer().images();
    Gate gate;
    images.UseWorker(std::make_unique<SpriteRasterWorker>(gate.Fn()));
    gate.Open();
    auto small = FrameOf({Picture("room/chair", 320, 180, 100, 0.36f)});
    target.renderer().Draw(small);
    images.Finish();
    target.renderer().Draw(small);
    ASSERT_TRUE(images.Ready());

    // Twice the size: the worker is held; the frame draws the small one meanwhile.
    Gate held;
    images.UseWorker(std::make_unique<SpriteRasterWorker>(held.Fn()));
    auto big = FrameOf({Picture("room/chair", 320, 180, 200, 0.72f)});
    target.renderer().Draw(big);
    held.WaitStarted(1);
    EXPECT_FALSE(images.Has("room/chair", 0.72f));
    EXPECT_FALSE(images.Ready());
    EXPECT_NE(target.Pixels().at(320, 180), 0xFF000000u) << "the stand-in was not drawn";
    // A picture never made before draws nothing and the cache is not ready.
    target.renderer().Draw(FrameOf({Picture("menu/title", 320, 180, 200, 0.72f)}));
    EXPECT_EQ(target.Pixels().at(320, 180), 0xFF000000u);
    EXPECT_EQ(images.waiting(), 2u);
    held.Open();
    images.Finish();
    target.renderer().Draw(big);
    EXPECT_TRUE(images.Has("room/chair", 0.72f));
    EXPECT_TRUE(images.Ready());
}

TEST(SdlImageCacheTest, AZoomsPassingScalesAreTakenBackFromTheWorker) {
    engine::ImageCatalog catalog;
    engine::OffscreenTarget target(640, 360, catalog);
    auto& images = target.renderer().images();
    Gate gate;
    images.UseWorker(std::make_unique<SpriteRasterWorker>(gate.Fn()));
    images.Request("menu/title", 0.5f);  // asked ahead: stays asked however long it waits
    // A zoom: every frame the chair at a new scale; the worker is stuck on the first job.
    for (int i = 0; i < 20; ++i)
        target.renderer().Draw(
            FrameOf({Picture("room/chair", 320, 180, 100, 0.4f + 0.01f * float(i))}));
    gate.WaitStarted(1);
    EXPECT_EQ(images.waiting(), 21u);
    // The zoom has ended: the last scale is drawn on and on.
    auto still = FrameOf({Picture("room/chair", 320, 180, 100, 0.59f)});
    for (int i = 0; i < engine::SdlImageCache::kStaleFrames + 2; ++i) target.renderer().Draw(still);
    EXPECT_EQ(images.waiting(), 2u) << "the ahead picture and the scale still drawn";
    gate.Open();
    images.Finish();
    target.renderer().Draw(still);
    EXPECT_TRUE(images.Has("menu/title", 0.5f));
    EXPECT_TRUE(images.Has("room/chair", 0.59f));
    EXPECT_TRUE(images.Ready());
    EXPECT_EQ(images.rasterisations(), 2);
}

TEST(SdlImageCacheTest, PastItsBudgetTheLeastRecentlyDrawnGoes) {
    engine::ImageCatalog catalog;
    engine::OffscreenTarget target(640, 360, catalog);
    auto& images = target.renderer().images();
    // room/chair at 0.5: the picture's own size halved; three of them fit, not four.
    auto draw = [&](const char* id) {
        target.renderer().Draw(FrameOf({Picture(id, 320, 180, 100, 0.5f)}));
    };
    draw("room/chair");
    size_t one = images.bytes();
    ASSERT_GT(one, 0u);
    draw("room/door_open");
    draw("room/door_closed");
    const size_t budget = images.bytes() + one / 2;
    images.SetBudget(budget);
    draw("room/chair");  // drawn again: now the most recent
    draw("room/gippo_seated");
    draw("room/gippo_seated");  // the budget is applied as a frame starts
    EXPECT_TRUE(images.Has("room/chair", 0.5f));
    EXPECT_FALSE(images.Has("room/door_open", 0.5f)) << "the least recently drawn stays";
    EXPECT_TRUE(images.Has("room/gippo_seated", 0.5f));
    EXPECT_LE(images.bytes(), budget);
    // Across scene changes nothing else goes: the room's pictures are still there later.
    for (int i = 0; i < 3 * engine::SdlImageCache::kIdleFrames; ++i) draw("room/gippo_seated");
    EXPECT_TRUE(images.Has("room/chair", 0.5f));
}

TEST(SdlImageCacheTest, AnOldWindowSizesTexturesGoOnceIdle) {
    engine::ImageCatalog catalog;
    engine::OffscreenTarget target(640, 360, catalog);
    auto& images = target.renderer().images();
    target.renderer().Draw(FrameOf({Picture("room/chair", 160, 90, 100, 0.5f)}, 640, 360));
    // The window was made smaller: its pictures come at a new scale.
    auto smaller = FrameOf({Picture("room/chair", 160, 90, 50, 0.25f)}, 320, 180);
    for (int i = 0; i < 2 * engine::SdlImageCache::kIdleFrames; ++i)
        target.renderer().Draw(smaller);
    EXPECT_FALSE(images.Has("room/chair", 0.5f));
    EXPECT_TRUE(images.Has("room/chair", 0.25f));
    EXPECT_EQ(images.kept(), 1u);
}

TEST(SpriteRasterWorkerTest, ShuttingDownWithWorkQueuedNeitherHangsNorLeaks) {
    std::atomic<int> ran{0};
    Gate gate;
    auto slow = gate.Fn();
    {
        SpriteRasterWorker worker([&](const std::string& p, int w, int h, std::string* why) {
            ++ran;
            return slow(p, w, h, why);
        });
        std::string path = engine::ImageCatalog::PathOf("room/chair").string();
        for (int i = 0; i < 50; ++i) worker.Ask({"room/chair", i, path, 64 + i, 64});
        worker.Ask({"room/chair", 0, path, 64, 64});  // already waiting: not asked twice
        gate.WaitStarted(1);
        EXPECT_EQ(worker.outstanding(), 50u);
        gate.Open();
    }  // the jobs still waiting are dropped, the running one finishes
    EXPECT_GE(ran.load(), 1);
    EXPECT_LE(ran.load(), 50);

    // Finished pixels nobody took go with the worker; so do a cache's pending pictures.
    {
        SpriteRasterWorker worker;
        std::string path = engine::ImageCatalog::PathOf("menu/title").string();
        worker.Ask({"menu/title", 1000, path, 300, 100});
        worker.WaitUntilDone();
        EXPECT_EQ(worker.outstanding(), 1u);
    }
    engine::ImageCatalog catalog;
    engine::OffscreenTarget target(640, 360, catalog);
    target.renderer().images().UseWorker(std::make_unique<SpriteRasterWorker>());
    target.renderer().Draw(FrameOf(kRoom));
}

}  // namespace
