/*
 * Builds the sandbox ad settings by starting from the member defaults and overwriting only what
 * the JSON text supplies. FromJson reads the top level and its nested objects, and passes each
 * unit entry to ReadUnit, which also checks ranges. Where field names are fixed, the check for
 * unread keys comes after every read, so a new field has to be read before it.
 */
#include "sdk/ads/SandboxAdsSettings.h"

#include "sdk/SandboxSettingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace sdk::ads {

namespace {

// Overwrites only the fields present in s, so whatever u holds on entry acts as the fallback. The
// caller picks that fallback by what it copies into u first.
void ReadUnit(const engine::Settings& s, SandboxUnitSettings& u) {
    SandboxSettingsFile::RequireObject(s);
    s.Get("fillRate", u.fillRate);
    s.Get("latencySeconds", u.latencySeconds);
    s.Get("failureCode", u.failureCode);
    s.Get("failureMessage", u.failureMessage);
    double micros = static_cast<double>(u.valueMicros);
    // The number passes through a double and the cast drops any fraction: 1200.7 is stored as
    // 1200.
    if (s.Get("valueMicros", micros)) u.valueMicros = static_cast<int64_t>(micros);
    s.Get("closeAfterSeconds", u.closeAfterSeconds);
    s.Get("adSourceName", u.adSourceName);
    if (u.fillRate < 0 || u.fillRate > 1) s.Fail("must be between 0 and 1", "fillRate");
    sdk::SandboxSettingsFile::NonNegative(s, "latencySeconds", u.latencySeconds);
    sdk::SandboxSettingsFile::NonNegative(s, "closeAfterSeconds", u.closeAfterSeconds);
    SandboxSettingsFile::RejectUnread(s);
}

}  // namespace

// Returns a reference into this object, so it must not outlive the settings or the entry it came
// from. The lookup uses find, so asking for an unknown unit adds nothing to the map.
const SandboxUnitSettings& SandboxAdsSettings::ForUnit(const std::string& adUnitId) const {
    auto it = units.find(adUnitId);
    return it == units.end() ? defaults : it->second;
}

SandboxAdsSettings SandboxAdsSettings::FromJson(std::string_view json, const std::string& file) {
    sdk::SandboxSettingsFile file_(json, file);
    const engine::Settings& s = file_.root();
    SandboxAdsSettings out;
    double seed = static_cast<double>(out.seed);
    if (s.Get("seed", seed)) out.seed = static_cast<uint64_t>(seed);
    s.Get("initializationSeconds", out.initializationSeconds);
    s.Get("initializationFails", out.initializationFails);
    if (auto adapters = SandboxSettingsFile::Object(s, "adapters")) {
        const engine::Settings& a = *adapters;
        // A listed set replaces the built-in adapter instead of adding to it; an empty object
        // leaves no adapters.
        out.adapters.clear();
        for (auto& [name, value] : a.raw().items()) {
            std::string state;
            a.Get(name, state);
            if (state != "Ready" && state != "NotReady")
                a.Fail("must be \"Ready\" or \"NotReady\"", name);
            out.adapters[name] = state == "Ready" ? AdapterState::Ready : AdapterState::NotReady;
        }
    }
    if (auto consent = SandboxSettingsFile::Object(s, "consent")) {
        const engine::Settings& c = *consent;
        c.Get("required", out.consent.required);
        c.Get("allowsAds", out.consent.allowsAds);
        c.Get("givenEarlier", out.consent.givenEarlier);
        c.Get("formSeconds", out.consent.formSeconds);
        c.Get("error", out.consent.error);
        SandboxSettingsFile::RejectUnread(c);
    }
    if (auto unitList = SandboxSettingsFile::Object(s, "units")) {
        const engine::Settings& units = *unitList;
        // Read ahead of the loop because each unit starts as a copy of these values. With a
        // default latency of 2 and a unit giving only a fill rate of 0.5, that unit gets latency 2
        // and fill rate 0.5.
        if (units.Has("default")) ReadUnit(units.Child("default"), out.defaults);
        for (auto& [id, value] : units.raw().items()) {
            if (id == "default") continue;
            SandboxUnitSettings u = out.defaults;
            ReadUnit(units.Child(id), u);
            out.units[id] = u;
        }
    }
    SandboxSettingsFile::RejectUnread(s);
    return out;
}

SandboxAdsSettings SandboxAdsSettings::Load() {
    return sdk::LoadSandboxSettings<SandboxAdsSettings>("ads_sandbox.json", "Ads sandbox settings",
                                                        engine::LogLevel::Error);
}

}  // namespace sdk::ads
