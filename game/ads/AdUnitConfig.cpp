/*
 * Converts ad types to and from their log names through one table indexed by the enum's value, so
 * the table's order must follow the enum's numbering.
 */
#include "game/ads/AdUnitConfig.h"

namespace game::ads {

namespace {
constexpr const char* kNames[AdUnitConfig::kAdTypeCount] = {
    "Banner", "MREC", "Interstitial", "InterstitialOpen", "Rewarded", "AppOpen", "Native"};
}

const char* AdUnitConfig::TypeName(AdType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kAdTypeCount ? kNames[i] : "?";
}

bool AdUnitConfig::TypeFromName(const std::string& name, AdType& out) {
    // The match is exact and case-sensitive; when it fails, out keeps its earlier value.
    for (int i = 0; i < kAdTypeCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<AdType>(i);
            return true;
        }
    return false;
}

}  // namespace game::ads
