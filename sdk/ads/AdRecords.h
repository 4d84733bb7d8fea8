#pragma once
// Plain records the mobile ads service hands over or takes in: requests, the process-wide
// request configuration, load errors, paid values, response information, initialisation
// status, rewards and banner sizes. Values only; nothing here owns a service object.

#include <cstdint>
#include <map>
#include <string>

namespace sdk::ads {

// Screen positions of a banner view, as the ads service numbers them.
enum class AdPosition : int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

// Standard is the fixed 320 x 50 banner, for an edge's corner where a full-width banner
// would lie over the game's buttons.
enum class BannerSize { AnchoredAdaptiveFullWidth, MediumRectangle, Standard };

// The three full-screen formats the service loads and shows.
enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };
const char* FormatName(FullScreenFormat f);  // "interstitial", "rewarded", "app_open"

enum class TagForChildDirectedTreatment { Unspecified, True, False };
enum class TagForUnderAgeOfConsent { Unspecified, True, False };
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
const char* RatingName(MaxAdContentRating r);  // "", "G", "PG", "T", "MA"

// Applies to every request made after it is set.
struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment =
        TagForChildDirectedTreatment::Unspecified;
    TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
    bool nonPersonalizedAds = false;
    bool operator==(const RequestConfiguration&) const = default;
};

// One ad request. The game sends default requests (no extras).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct LoadAdError {
    int code = 0;
    std::string message;
    std::string domain;
};

// Error codes the service reports.
inline constexpr int kErrorInternal = 0;
inline constexpr int kErrorInvalidRequest = 1;
inline constexpr int kErrorNetwork = 2;
inline constexpr int kErrorNoFill = 3;

// Value of one paid event, in micro-units of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

struct AdapterResponseInfo {
    std::string adSourceName;
    std::string adapterClassName;
    std::string adSourceId;            // the ad source's identifier (digits)
    std::string adSourceInstanceName;  // the mediation group's name of the source's instance
};

struct ResponseInfo {
    std::string responseId;
    AdapterResponseInfo loadedAdapterResponseInfo;
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// What the service reports when initialisation completes.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapterStatusMap;
};

enum class AppState { Foreground, Background };

}  // namespace sdk::ads
