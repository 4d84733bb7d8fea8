#include "game/ads/NativeLoads.h"

#include <algorithm>

namespace game::ads {

namespace {
const char kLoadedKey = 0;
const char kFailedKey = 0;
}  // namespace

NativeLoads::NativeLoads(Loaded loaded, Failed failed)
    : loaded_(std::move(loaded)), failed_(std::move(failed)) {}

NativeLoads::~NativeLoads() {
    Clear();
}

void NativeLoads::Unsubscribe(Entry& e) {
    e.loader->OnNativeAdLoaded.RemoveOwner(&e);
    e.loader->OnAdFailedToLoad.RemoveOwner(&e);
}

void NativeLoads::Clear() {
    for (auto& e : entries_) Unsubscribe(*e);
    entries_.clear();
}

void NativeLoads::Start(std::shared_ptr<sdk::ads::NativeAdLoader> loader) {
    if (!loader) return;
    // An entry is marked answered only after its handler has returned, so a request made from
    // inside an answer never lets go of the loader that is answering.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        if (!e->answered) return false;
        Unsubscribe(*e);
        return true;
    });
    auto entry = std::make_unique<Entry>();
    Entry* e = entry.get();
    e->loader = std::move(loader);
    e->loader->OnNativeAdLoaded.Add(engine::Handler<std::shared_ptr<sdk::ads::NativeAd>>::Fn(
        e, &kLoadedKey, [this, e](std::shared_ptr<sdk::ads::NativeAd> ad) {
            if (loaded_) loaded_(std::move(ad));
            e->answered = true;
        }));
    e->loader->OnAdFailedToLoad.Add(engine::Handler<const sdk::ads::LoadAdError&>::Fn(
        e, &kFailedKey, [this, e](const sdk::ads::LoadAdError& error) {
            if (failed_) failed_(error);
            e->answered = true;
        }));
    entries_.push_back(std::move(entry));
    e->loader->LoadAd({});
}

}  // namespace game::ads
