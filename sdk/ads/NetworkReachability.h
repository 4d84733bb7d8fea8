#pragma once
// Whether the internet is reachable, as the ads service and the ad manager see it: the
// current world's platform service answers unless a source is installed (tests install
// their own:  sdk::ads::NetworkReachability::Install([] { return online; });).

#include <functional>

namespace sdk::ads {

class NetworkReachability {
  public:
    static bool IsOnline();
    // An empty function restores "always online".
    static void Install(std::function<bool()> isOnline);
};

}  // namespace sdk::ads
