/*
 * Turns the JSON text of the ad units into AdUnitConfig records, checking the fields on the way.
 * Load fetches the resource text and hands it to FromJson, which parses it, walks the adUnits
 * array and passes each element to ReadRecord. Failures travel as engine::SceneError, and the
 * presence of a skipped list decides whether a bad record ends the read or becomes one line in
 * that list. Load supplies the list, logs its lines and turns whatever still throws into an empty
 * result.
 */
#include "game/ads/AdConfigList.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace game::ads {

namespace {

AdUnitConfig ReadRecord(const engine::Settings& s) {
    AdUnitConfig c;
    if (!s.IsObject()) s.Fail("an ad unit must be an object");
    if (!s.Get("adName", c.adName) || c.adName.empty()) s.Fail("a name is required", "adName");
    // Starts from the record's default, so an absent key changes nothing; position below works the
    // same way.
    int priority = c.priority;
    s.Get("priority", priority);
    c.priority = priority;
    if (s.Has("adType")) {
        const auto& raw = s.raw().at("adType");
        if (raw.is_string()) {
            std::string name;
            s.Get("adType", name);
            if (!AdUnitConfig::TypeFromName(name, c.adType)) s.Fail("unknown ad type", "adType");
        } else {
            int value = 0;
            s.Get("adType", value);
            // The range is checked before the cast, which would turn any int into an AdType
            // without complaint.
            if (value < 0 || value >= AdUnitConfig::kAdTypeCount)
                s.Fail("unknown ad type", "adType");
            c.adType = static_cast<AdType>(value);
        }
    }
    s.Get("adUnitId", c.adUnitId);
    s.Get("autoLoad", c.autoLoad);
    int position = static_cast<int>(c.position);
    s.Get("position", position);
    if (position < 0 || position > 6) s.Fail("position must be 0 to 6", "position");
    c.position = static_cast<sdk::ads::AdPosition>(position);
    s.Get("hideWhenNarrow", c.hideWhenNarrow);
    s.Get("useCustomPosition", c.useCustomPosition);
    s.Get("mrecCoordinates", c.mrecCoordinates);
    // Must follow every Get above: a key not fetched by then is reported as an unknown field.
    auto unread = s.UnreadKeys();
    if (!unread.empty()) s.Fail("unknown field", unread.front());
    return c;
}

}  // namespace

AdConfigList AdConfigList::FromJson(std::string_view json, const std::string& file,
                                    std::vector<std::string>* skipped) {
    nlohmann::json doc;
    try {
        doc = engine::JsonText::Parse(json);
    } catch (const engine::JsonTextError& e) {
        throw engine::SceneError(file, e.path(), e.what());
    }
    if (!doc.is_object()) throw engine::SceneError(file, "", "not a JSON object");
    engine::Settings s(doc, file, "");
    AdConfigList out;
    for (const engine::Settings& unit : s.Array("adUnits")) {
        try {
            out.adUnits.push_back(ReadRecord(unit));
        } catch (const engine::SceneError& e) {
            if (!skipped) throw;
            skipped->push_back(e.what());
        }
    }
    // Runs after Array has taken adUnits, so only stray keys beside it are left.
    for (const std::string& key : s.UnreadKeys()) {
        if (!skipped) s.Fail("unknown field", key);
        // Built for its wording only and not thrown, so the listed line reads like the thrown
        // error.
        skipped->push_back(engine::SceneError(file, "/" + key, "unknown field").what());
    }
    return out;
}

AdConfigList AdConfigList::Load(std::string_view resource) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error(engine::Str("Ad configuration ", resource, " not found"));
        return {};
    }
    try {
        // One bad unit is that unit's loss only: the others still serve.
        std::vector<std::string> skipped;
        AdConfigList list =
            FromJson(*text, engine::Str("assets/resources/", resource, ".json"), &skipped);
        for (const std::string& why : skipped)
            engine::Log::Error(engine::Str("Ad configuration: ", why, " (the unit is left out)"));
        return list;
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("Ad configuration: ", e.what()));
        return {};
    }
}

}  // namespace game::ads
