#pragma once
// The sandbox analytics client, one per World (World::Service), configured from
// assets/config/analytics_sandbox.json when it is created:
//
//   { "dependencySeconds": 0.5, "dependencyStatus": "Available" }
//
// - The dependency check answers the configured status after dependencySeconds.
// - While collection is on (the default), every event is kept in events() and appended as
//   one JSON line {"t": game seconds, "name": ..., "params": {...}} to analytics_events.jsonl
//   in the player's data folder (memory only when there is none). While it is off, events
//   are dropped.
// - Only the event's name and its parameters are written: no advertising identifier, no
//   device or installation identifier. Identifier collection is on until the game switches
//   it off (recorded in identifierCollectionEnabled and identifierCollectionCalls).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "sdk/DueCalls.h"
#include "sdk/analytics/AnalyticsService.h"

namespace sdk::analytics {

class SandboxAnalyticsService : public AnalyticsService,
                                public engine::WorldSystem,
                                public engine::Object {
  public:
    struct Settings {
        double dependencySeconds = 0.5;
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        static Settings FromJson(std::string_view json, const std::string& file);  // throws
        static Settings Load();  // defaults when missing; error logged when bad
    };
    struct Logged {
        double time = 0;
        std::string name;
        Parameters parameters;
    };

    explicit SandboxAnalyticsService(engine::World& world);
    ~SandboxAnalyticsService() override;
    void Configure(const Settings& s) { settings_ = s; }
    // Where the event file goes (empty: memory only); the player's data folder at first.
    void UseDataDir(const std::filesystem::path& dir);

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetIdentifierCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void Update() override;

    const std::vector<Logged>& events() const { return events_; }
    const std::filesystem::path& file() const { return file_; }
    bool collectionEnabled() const { return collection_; }
    bool identifierCollectionEnabled() const { return identifiers_; }
    int identifierCollectionCalls() const { return identifierCalls_; }
    int dependencyChecks() const { return dependencyChecks_; }

  private:
    engine::World& world_;
    Settings settings_;
    sdk::DueCalls due_;
    std::filesystem::path file_;
    std::vector<Logged> events_;
    bool collection_ = true;
    bool identifiers_ = true;
    int identifierCalls_ = 0;
    int dependencyChecks_ = 0;
};

}  // namespace sdk::analytics
