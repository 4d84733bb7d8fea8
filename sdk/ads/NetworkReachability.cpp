#include "sdk/ads/NetworkReachability.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace sdk::ads {

namespace {
std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}
}  // namespace

bool NetworkReachability::IsOnline() {
    auto& s = Source();
    if (s) return s();
    // By default the running game's platform answers (--offline, the driver's "set online").
    engine::World* world = engine::World::Current();
    return !world || world->Service<engine::Application>().isInternetReachable();
}

void NetworkReachability::Install(std::function<bool()> isOnline) {
    Source() = std::move(isOnline);
}

}  // namespace sdk::ads
