#pragma once
// One background thread that turns sprite pictures into pixels, so the main thread never
// waits for an SVG: the main thread asks for (picture, size) jobs, the worker rasterises them
// in the order asked, and the main thread takes the finished pixels when it likes (it alone
// makes textures of them). Asking again for a job already waiting or running adds nothing.
//
// Threads: the rasterising function runs only on the worker. SvgRasterizer is safe there: it
// opens its own librsvg handle and cairo surface per call and shares neither (librsvg
// handles may be used from one thread at a time; cairo image surfaces and contexts that are
// not shared need no lock; glib's type system initialises itself thread-safely). The queue
// and the finished list are guarded by one mutex.
//
// Destroying the worker drops the jobs still waiting, lets the running one finish and joins
// the thread; finished pixels nobody took are freed with it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class SpriteRasterWorker {
  public:
    // Pixels (0xAARRGGBB) of the file at this size; empty with *why set when it cannot be drawn.
    using Rasterise = std::function<std::vector<uint32_t>(const std::string& path, int width,
                                                          int height, std::string* why)>;
    struct Job {
        std::string id;    // the sprite id
        int scaleKey = 0;  // the raster scale the picture is for, in thousandths
        std::string path;  // the file to draw
        int width = 0, height = 0;
    };
    struct Result {
        Job job;
        std::vector<uint32_t> pixels;  // empty: not drawable (why says why)
        std::string why;
    };

    // The default draws SVG files with SvgRasterizer.
    SpriteRasterWorker();
    explicit SpriteRasterWorker(Rasterise rasterise);
    ~SpriteRasterWorker();
    SpriteRasterWorker(const SpriteRasterWorker&) = delete;
    SpriteRasterWorker& operator=(const SpriteRasterWorker&) = delete;

    // Queues a job unless the same picture and scale already waits or runs.
    void Ask(Job job);
    // Takes back the waiting jobs drop answers true for (running and finished ones stay) and
    // appends them to dropped.
    void Withdraw(const std::function<bool(const Job&)>& drop, std::vector<Job>& dropped);
    // Moves the finished results, oldest first, to the end of out.
    void Take(std::vector<Result>& out);
    // Jobs waiting, running or finished and not yet taken.
    size_t outstanding() const;
    // Blocks until every job asked for so far is finished (tests, benchmarks, shots).
    void WaitUntilDone();

  private:
    void Run();
    bool Same(const Job& a, const Job& b) const {
        return a.scaleKey == b.scaleKey && a.width == b.width && a.height == b.height &&
               a.id == b.id;
    }

    Rasterise rasterise_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job came, or the worker must stop
    std::condition_variable done_;  // a job finished
    std::deque<Job> queue_;
    std::vector<Result> finished_;
    bool busy_ = false;
    Job running_;
    bool stop_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
