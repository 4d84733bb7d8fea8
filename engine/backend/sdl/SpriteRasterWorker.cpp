/*
 * Runs rasterising jobs one at a time on its own thread. A job moves from queue_ to running_ and
 * then, with its pixels, to finished_, where it waits until the owner collects it with Take. One
 * mutex guards these along with busy_ and stop_; wake_ tells the thread of work or the end, done_
 * tells waiters that it may be idle.
 */
#include "engine/backend/sdl/SpriteRasterWorker.h"

#include <algorithm>
#include <utility>

#include "engine/backend/sdl/SvgRasterizer.h"

namespace engine {

SpriteRasterWorker::SpriteRasterWorker() : SpriteRasterWorker(&SvgRasterizer::Rasterise) {}

SpriteRasterWorker::SpriteRasterWorker(Rasterise rasterise)
    : rasterise_(std::move(rasterise)), thread_([this] { Run(); }) {}

SpriteRasterWorker::~SpriteRasterWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        // Waiting jobs are dropped, but one being rasterised is finished first, and join waits for
        // it.
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void SpriteRasterWorker::Ask(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A match with the running or a waiting job is enough; results not yet taken are not
        // compared, so such a job would run again.
        if (busy_ && Same(running_, job)) return;
        for (const Job& waiting : queue_)
            if (Same(waiting, job)) return;
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SpriteRasterWorker::Withdraw(const std::function<bool(const Job&)>& drop,
                                  std::vector<Job>& dropped) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (!drop(*it)) {
            ++it;
            continue;
        }
        dropped.push_back(std::move(*it));
        it = queue_.erase(it);
    }
    // Dropping the last waiting job can make the worker idle without Run finishing anything, so
    // waiters are told here. The running job cannot be withdrawn.
    if (queue_.empty() && !busy_) done_.notify_all();
}

void SpriteRasterWorker::Take(std::vector<Result>& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_.empty()) return;
    std::move(finished_.begin(), finished_.end(), std::back_inserter(out));
    finished_.clear();
}

size_t SpriteRasterWorker::outstanding() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + (busy_ ? 1 : 0) + finished_.size();
}

void SpriteRasterWorker::WaitUntilDone() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SpriteRasterWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        running_ = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Unlocked during the slow part, so Ask and Take do not wait for it. Reading running_ is
        // still sound, as only this thread changes it.
        lock.unlock();
        Result r;
        r.pixels = rasterise_(running_.path, running_.width, running_.height, &r.why);
        lock.lock();
        r.job = std::move(running_);
        running_ = Job{};
        // Changed under the same lock as finished_, so a waiter that sees the worker idle finds
        // the result there.
        busy_ = false;
        finished_.push_back(std::move(r));
        done_.notify_all();
    }
}

}  // namespace engine
