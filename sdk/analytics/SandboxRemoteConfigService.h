#pragma once
// The sandbox remote-configuration client, one per World (World::Service). The server's
// values and the client's behaviour come from assets/config/remote_config.json:
//
//   { "fetchSeconds": 1.0, "activateSeconds": 0.1, "fetchFails": false,
//     "values": { "InReview": false, "MaxRetryLoadAd": 3, ... } }
//
// Values are booleans, whole numbers or strings. A fetch asks the server (recorded in
// serverRequests) unless the last successful fetch is younger than the cache expiration;
// it fails offline (NetworkReachability) or when fetchFails is set. Activation makes the
// fetched values active. Reads give the active value, else the default, else an empty value.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "sdk/DueCalls.h"
#include "sdk/analytics/RemoteConfigService.h"

namespace sdk::analytics {

class SandboxRemoteConfigService : public RemoteConfigService,
                                   public engine::WorldSystem,
                                   public engine::Object {
  public:
    struct Settings {
        double fetchSeconds = 1.0;
        double activateSeconds = 0.1;
        bool fetchFails = false;
        std::map<std::string, std::string> values;                                 // as text
        static Settings FromJson(std::string_view json, const std::string& file);  // throws
        static Settings Load();  // defaults when missing; error logged when bad
    };

    explicit SandboxRemoteConfigService(engine::World& world);
    ~SandboxRemoteConfigService() override;
    void Configure(const Settings& s) { settings_ = s; }
    const Settings& settings() const { return settings_; }

    void SetDefaultsAsync(const std::vector<std::pair<std::string, Default>>& defaults,
                          std::function<void()> done) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    ConfigValue GetValue(const std::string& key) const override;
    void Update() override;

    int serverRequests() const { return serverRequests_; }
    const std::vector<double>& fetchExpirations() const { return expirations_; }

  private:
    int64_t After(double seconds) const;

    engine::World& world_;
    Settings settings_;
    sdk::DueCalls due_;
    std::map<std::string, std::string> defaults_, fetched_, active_;
    std::optional<int64_t> lastFetchUs_;
    bool hasFetched_ = false;
    int serverRequests_ = 0;
    std::vector<double> expirations_;
};

}  // namespace sdk::analytics
