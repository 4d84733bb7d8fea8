/*
 * Builds one "ad" trace event from an operation, an ad type and optional texts, and hands it to
 * the engine's trace; the first one also carries the request configuration.
 */
#include "game/ads/AdTrace.h"

#include "engine/core/Trace.h"
#include "sdk/ads/MobileAds.h"

namespace game::ads {

void AdTrace::Emit(const char* op, AdType type, const std::string& unit,
                   const std::string& placement, const std::string& error) {
    if (!engine::Trace::enabled()) return;
    engine::TraceEvent e("ad");
    e.Str("op", op).Str("type", AdUnitConfig::TypeName(type));
    // Written for a show even when empty, whereas unit and error are left out when empty.
    if (std::string(op) == "show") e.Str("placement", placement);
    if (!unit.empty()) e.Str("unit", unit);
    if (!error.empty()) e.Str("error", error);
    if (!configurationShown_) {
        // Set only past the enabled check, so events dropped while tracing is off don't use up the
        // configuration fields.
        configurationShown_ = true;
        auto c = sdk::ads::MobileAds::Get().GetRequestConfiguration();
        using sdk::ads::TagForChildDirectedTreatment;
        using sdk::ads::TagForUnderAgeOfConsent;
        e.Bool("childDirected",
               c.tagForChildDirectedTreatment == TagForChildDirectedTreatment::True);
        e.Bool("underAgeOfConsent", c.tagForUnderAgeOfConsent == TagForUnderAgeOfConsent::True);
        e.Str("maxAdContentRating", sdk::ads::RatingName(c.maxAdContentRating));
        e.Bool("nonPersonalized", c.nonPersonalizedAds);
    }
    engine::Trace::Emit(e);
}

}  // namespace game::ads
