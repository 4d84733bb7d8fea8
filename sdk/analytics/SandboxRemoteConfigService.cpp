/*
 * Imitates a remote-configuration server and its client with three maps of text: defaults_ from
 * the game, fetched_ from the last successful fetch and active_ from the last activation. A fetch
 * alone changes nothing that GetValue returns; the values must be activated after the fetch has
 * completed. Delays are queued in due_ and run by Update on the world's clock, which also decides
 * whether a fetch is still fresh.
 */
#include "sdk/analytics/SandboxRemoteConfigService.h"

#include "sdk/SandboxSettingsFile.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "sdk/ads/NetworkReachability.h"

namespace sdk::analytics {

using nlohmann::json;

// The whole text must be a decimal number that fits in 64 bits. "3" gives 3, while "3x", " 3", an
// empty text and an overflowing number all give 0.
int64_t ConfigValue::LongValue() const {
    int64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}

// The comparison is exact, so "True" and "yes" read as false.
bool ConfigValue::BooleanValue() const {
    return text == "true" || text == "1";
}

SandboxRemoteConfigService::Settings SandboxRemoteConfigService::Settings::FromJson(
    std::string_view text, const std::string& file) {
    sdk::SandboxSettingsFile file_(text, file);
    const engine::Settings& s = file_.root();
    Settings out;
    s.Get("fetchSeconds", out.fetchSeconds);
    s.Get("activateSeconds", out.activateSeconds);
    s.Get("fetchFails", out.fetchFails);
    if (s.Has("values")) {
        engine::Settings v = s.Child("values");
        if (!v.IsObject()) s.Fail("must be an object", "values");
        for (auto& [key, value] : v.raw().items()) {
            // The loop reads the raw JSON and not through Get, so each key is marked as read by
            // hand.
            v.MarkRead(key);
            if (value.is_boolean())
                out.values[key] = value.get<bool>() ? "true" : "false";
            else if (value.is_number_integer())
                out.values[key] = std::to_string(value.get<int64_t>());
            else if (value.is_string())
                out.values[key] = value.get<std::string>();
            else
                v.Fail("must be a boolean, a whole number or a string", key);
        }
    }
    sdk::SandboxSettingsFile::NonNegative(s, "fetchSeconds", out.fetchSeconds);
    sdk::SandboxSettingsFile::NonNegative(s, "activateSeconds", out.activateSeconds);
    sdk::SandboxSettingsFile::RejectUnread(s);
    return out;
}

SandboxRemoteConfigService::Settings SandboxRemoteConfigService::Settings::Load() {
    return sdk::LoadSandboxSettings<SandboxRemoteConfigService::Settings>(
        "remote_config.json", "Remote config sandbox settings");
}

SandboxRemoteConfigService::SandboxRemoteConfigService(engine::World& world) : world_(world) {
    settings_ = Settings::Load();
    world_.AddSystem(this);
}

SandboxRemoteConfigService::~SandboxRemoteConfigService() {
    world_.RemoveSystem(this);
}

// Gives the due time in world microseconds. 0.1 seconds adds 100000, and a negative delay counts
// as zero.
int64_t SandboxRemoteConfigService::After(double seconds) const {
    return world_.time().timeUs + std::llround(std::max(0.0, seconds) * 1e6);
}

void SandboxRemoteConfigService::SetDefaultsAsync(
    const std::vector<std::pair<std::string, Default>>& defaults, std::function<void()> done) {
    // Defaults take effect at once, and only the callback waits for Update. They are merged: a key
    // given again is overwritten, and keys from earlier calls stay.
    for (const auto& [key, value] : defaults) {
        if (const bool* b = std::get_if<bool>(&value))
            defaults_[key] = *b ? "true" : "false";
        else if (const int64_t* i = std::get_if<int64_t>(&value))
            defaults_[key] = std::to_string(*i);
        else
            defaults_[key] = std::get<std::string>(value);
    }
    due_.At(After(0), [done = std::move(done)] {
        if (done) done();
    });
}

void SandboxRemoteConfigService::FetchAsync(double cacheExpirationSeconds,
                                            std::function<void(bool)> done) {
    expirations_.push_back(cacheExpirationSeconds);
    int64_t now = world_.time().timeUs;
    // With an expiration of 60 and a successful fetch 10 seconds ago, 10000000 is below 60000000
    // and the cache answers. An expiration of 0 makes the test false, so the server is asked each
    // time.
    if (lastFetchUs_ && now - *lastFetchUs_ < std::llround(cacheExpirationSeconds * 1e6)) {
        due_.At(now, [done = std::move(done)] {
            if (done) done(true);  // served from the cache
        });
        return;
    }
    ++serverRequests_;
    // Success is settled when the request starts, but the values are copied from settings_ when it
    // completes, so a Configure call in between changes what arrives.
    bool ok = !settings_.fetchFails && ads::NetworkReachability::IsOnline();
    due_.At(After(settings_.fetchSeconds), [this, ok, done = std::move(done)] {
        if (ok) {
            fetched_ = settings_.values;
            hasFetched_ = true;
            // The age counts from completion, not from the request. A failed fetch leaves the time
            // and the fetched values alone, so it never makes the cache look fresh.
            lastFetchUs_ = world_.time().timeUs;
        }
        if (done) done(ok);
    });
}

void SandboxRemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    due_.At(After(settings_.activateSeconds), [this, done = std::move(done)] {
        // The callback hears true only if the active values really change. Activating before a
        // successful fetch, or twice after the same one, gives false.
        bool changed = hasFetched_ && fetched_ != active_;
        // The whole map is replaced, so a key the server no longer sends falls back to its
        // default.
        if (hasFetched_) active_ = fetched_;
        if (done) done(changed);
    });
}

ConfigValue SandboxRemoteConfigService::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end())
        return {it->second, ConfigValue::Source::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {it->second, ConfigValue::Source::Default};
    return {};
}

void SandboxRemoteConfigService::Update() {
    due_.RunDue(world_.time().timeUs, "Remote config sandbox");
}

}  // namespace sdk::analytics
