/*
 * Translates review error codes to and from their names through one table searched in both
 * directions, so the two lookups agree.
 */
#include "sdk/review/ReviewService.h"

#include <iterator>

namespace sdk::review {

namespace {
struct Named {
    ReviewErrorCode code;
    const char* name;
};
// A code without a row here prints as "Unknown" and cannot be read back from a name.
constexpr Named kNames[] = {
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::NetworkError, "NetworkError"},
    {ReviewErrorCode::StoreNotFound, "StoreNotFound"},
    {ReviewErrorCode::InvalidRequest, "InvalidRequest"},
    {ReviewErrorCode::ErrorRequestingFlow, "ErrorRequestingFlow"},
    {ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
};
}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    for (const Named& n : kNames)
        if (n.code == code) return n.name;
    return "Unknown";
}

// The match is exact, including case; "Unknown" has no row, so it is refused too.
bool ReviewErrorCodeFromName(const std::string& name, ReviewErrorCode& code) {
    for (const Named& n : kNames)
        if (name == n.name) {
            code = n.code;
            return true;
        }
    return false;
}

}  // namespace sdk::review
