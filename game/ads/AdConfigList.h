#pragma once
// The game's ad units, authored as the JSON resource "AdConfigList":
//
//   { "adUnits": [ { "adName": "Inter_1", "priority": 0, "adType": "Interstitial",
//                    "adUnitId": "...", "autoLoad": true, "position": 1,
//                    "useCustomPosition": false, "mrecCoordinates": [0, 0] } ] }
//
// adType is the type's name or its number; position the ads service's number (0 top,
// 1 bottom, 2 top-left, 3 top-right, 4 bottom-left, 5 bottom-right, 6 centre);
// "hideWhenNarrow": true keeps a banner kind's view hidden on screens narrower than
// AdUnit::kNarrowAspect (false when absent).
// adName is required; the other fields default as in AdUnitConfig.

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/AdUnitConfig.h"

namespace game::ads {

struct AdConfigList {
    std::vector<AdUnitConfig> adUnits;

    // Throws engine::SceneError naming the file and the JSON path of a bad record. With
    // skipped, a bad record (or an unknown field beside "adUnits") is told there instead, in
    // the same words, and left out: the other units load. A file that is not JSON, not an
    // object, or whose "adUnits" is not an array still throws.
    static AdConfigList FromJson(std::string_view json, const std::string& file,
                                 std::vector<std::string>* skipped = nullptr);
    // Loads the resource, each bad record logged and left out; an empty list, with the error
    // logged, when it is missing or cannot be read at all.
    static AdConfigList Load(std::string_view resource = "AdConfigList");
};

}  // namespace game::ads
