#pragma once
// One configured ad unit, as authored in the AdConfigList resource. AdType values are fixed:
// other code compares and indexes by them. Banner and MREC are the banner kinds (shown as soon
// as loaded); Interstitial to AppOpen are the full-screen kinds.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "sdk/ads/AdRecords.h"

namespace game::ads {

struct AdUnitConfig {
    enum class AdType : int32_t {
        Banner = 0,
        MREC = 1,
        Interstitial = 2,
        InterstitialOpen = 3,
        Rewarded = 4,
        AppOpen = 5,
        Native = 6
    };
    static constexpr int kAdTypeCount = 7;
    // "Banner", "MREC", ... as in log lines; "?" for a value outside the enum.
    static const char* TypeName(AdType type);
    // The type with this name; false when there is none.
    static bool TypeFromName(const std::string& name, AdType& out);

    std::string adName;    // unique key in the ad manager; later records replace earlier ones
    int32_t priority = 0;  // lower first; equal priorities keep list order
    AdType adType = AdType::Banner;
    std::string adUnitId;  // the ads service's identifier; empty makes the unit unusable
    bool autoLoad = true;  // carried, not read
    sdk::ads::AdPosition position = sdk::ads::AdPosition::Bottom;
    // A banner kind kept off screens narrower than AdUnit::kNarrowAspect.
    bool hideWhenNarrow = false;
    bool useCustomPosition = false;         // carried, not read
    engine::Vector2 mrecCoordinates{0, 0};  // carried, not read
};

using AdType = AdUnitConfig::AdType;

}  // namespace game::ads
