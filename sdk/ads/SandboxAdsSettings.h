#pragma once
// Settings of the sandbox ads service, read from assets/config/ads_sandbox.json:
//
//   { "seed": 7, "initializationSeconds": 0.5, "initializationFails": false,
//     "adapters": { "SandboxMediation": "Ready" },
//     "consent": { "required": true, "allowsAds": true, "givenEarlier": false,
//                  "formSeconds": 1.0, "error": "" },
//     "units": { "default": { ... }, "<ad unit id>": { "fillRate": 1.0,
//                "latencySeconds": 1.0, "failureCode": 3, "failureMessage": "No fill.",
//                "valueMicros": 1200, "closeAfterSeconds": 5, "adSourceName": "..." } } }
//
// Every field is optional; a unit without an entry uses "default". Unknown fields and
// mistyped values are errors naming the file and the JSON path.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "sdk/ads/AdRecords.h"

namespace sdk::ads {

struct SandboxUnitSettings {
    double fillRate = 1.0;        // chance that a load succeeds (seeded draw per load)
    double latencySeconds = 1.0;  // game seconds from request to answer
    int failureCode = kErrorNoFill;
    std::string failureMessage = "No fill.";
    int64_t valueMicros = 1000;      // paid value per impression
    double closeAfterSeconds = 5.0;  // full-screen: seconds before it can be closed
    std::string adSourceName = "Sandbox Network";
};

class SandboxAdsSettings {
  public:
    struct Consent {
        bool required = false;      // a consent form must be answered
        bool allowsAds = true;      // the answer lets ads be requested
        bool givenEarlier = false;  // an earlier run already answered (with allowsAds)
        double formSeconds = 0.5;   // until the form's callback
        std::string error;          // non-empty: gathering fails with this text
    };

    uint64_t seed = 1;
    double initializationSeconds = 0.5;
    bool initializationFails = false;
    std::map<std::string, AdapterState> adapters{{"SandboxMediation", AdapterState::Ready}};
    Consent consent;
    SandboxUnitSettings defaults;
    std::map<std::string, SandboxUnitSettings> units;

    const SandboxUnitSettings& ForUnit(const std::string& adUnitId) const;

    // Throws engine::SceneError naming file and path on a bad document.
    static SandboxAdsSettings FromJson(std::string_view json, const std::string& file);
    // assets/config/ads_sandbox.json; the defaults above (with an error logged) when the file
    // is missing or bad.
    static SandboxAdsSettings Load();
};

}  // namespace sdk::ads
