#include "sdk/ads/NetworkReachability.h"

namespace sdk::ads {

namespace {
std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}
}  // namespace

bool NetworkReachability::IsOnline() {
    auto& s = Source();
    return s ? s() : true;
}

void NetworkReachability::Install(std::function<bool()> isOnline) {
    Source() = std::move(isOnline);
}

}  // namespace sdk::ads
