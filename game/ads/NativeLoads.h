#pragma once
// The native ad loads of one native view. Each request uses a new loader of the ads service;
// a loader that has answered (loaded or failed) is no longer used and is let go at the view's
// next request, so a view that asks again and again holds no more than its loads in flight.
// Going away (with the view) unsubscribes everything.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/ads/NativeAdLoader.h"

namespace game::ads {

class NativeLoads {
  public:
    using Loaded = std::function<void(std::shared_ptr<sdk::ads::NativeAd>)>;
    using Failed = std::function<void(const sdk::ads::LoadAdError&)>;

    NativeLoads(Loaded loaded, Failed failed);
    ~NativeLoads();
    NativeLoads(const NativeLoads&) = delete;
    NativeLoads& operator=(const NativeLoads&) = delete;

    // Lets go of the loaders that have answered, then starts a load with this one.
    void Start(std::shared_ptr<sdk::ads::NativeAdLoader> loader);
    // Unsubscribes and lets go of every loader.
    void Clear();
    // Loaders still held.
    size_t held() const { return entries_.size(); }

  private:
    struct Entry {
        std::shared_ptr<sdk::ads::NativeAdLoader> loader;
        bool answered = false;
    };
    static void Unsubscribe(Entry& e);

    Loaded loaded_;
    Failed failed_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace game::ads
