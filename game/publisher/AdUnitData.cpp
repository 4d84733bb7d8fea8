/*
 * Loads the ad identifiers from the component's settings and builds the app's web links from the
 * store identifier. The links are put together on each call, so they follow the current
 * identifier.
 */
#include "game/publisher/AdUnitData.h"

#include <cctype>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Settings.h"

namespace game::publisher {

namespace {
// The length is checked only when Get returns true; otherwise the list is left to its default of
// three empty identifiers.
void ReadTiers(const engine::Settings& s, const char* key, std::vector<std::string>& out) {
    if (s.Get(key, out) && out.size() != 3)
        s.Fail("needs three identifiers (low, medium, high)", key);
}

// Query values are percent-encoded so an authored name cannot change the link.
std::string Encode(const std::string& v) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a byte above 127 would be negative as a signed char, which
    // isalnum must not be given and which would index outside hex.
    for (unsigned char c : v) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == ':' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first, then the low four: a space, 0x20, becomes %20.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

void AdUnitData::Read(const engine::Settings& s) {
    ReadTiers(s, "sdkAdsBanner", sdkAdsBanner_);
    ReadTiers(s, "sdkAdsInterstitial", sdkAdsInterstitial_);
    s.Get("sdkAdsRewarded", sdkAdsRewarded_);
    ReadTiers(s, "facebookBanner", facebookBanner_);
    ReadTiers(s, "facebookInterstitial", facebookInterstitial_);
    s.Get("engineAdsStoreId", engineAdsStoreId_);
    s.Get("moreAppId", moreAppId_);
    s.Get("moreSignature", moreSignature_);
    s.Get("storeIdentifier", m_storeIdentifier);
}

std::string AdUnitData::StoreIdentifier() {
    return m_storeIdentifier;
}

std::string AdUnitData::RateLink() {
    // StoreIdentifier is virtual, so a derived class's identifier ends up in this link and in
    // SiteLink.
    return std::string(kStoreDetails) + "?id=" + Encode(StoreIdentifier());
}

std::string AdUnitData::SiteLink() {
    return std::string(kSiteAddress) + Encode(StoreIdentifier());
}

std::string AdUnitData::MoreGamesLink() {
    return "https://play.google.com/store/search?q=pub:" + Encode(kPublisherName);
}

ENGINE_REGISTER_COMPONENT(AdUnitData);

}  // namespace game::publisher
