#pragma once
// The "ad" events of the trace: op load, loaded, failed, show, shown, closed, reward. The first
// event emitted carries the ads service's request configuration as fields (childDirected,
// underAgeOfConsent, maxAdContentRating, nonPersonalized). Free when nobody listens.

#include <string>

#include "game/ads/AdUnitConfig.h"

namespace game::ads {

class AdTrace {
  public:
    void Emit(const char* op, AdType type, const std::string& unit = {},
              const std::string& placement = {}, const std::string& error = {});

  private:
    bool configurationShown_ = false;
};

}  // namespace game::ads
