#pragma once
// The sandbox attribution client, one per World (World::Service), configured from
// assets/config/attribution_sandbox.json:   { "acceptedCurrencies": ["USD"] }
//
// Each accepted revenue record is kept in records() and appended as one JSON line
// {"t", "monetizationNetwork", "mediationNetwork", "currency", "revenue", "extra": {...}} to
// attribution_revenue.jsonl in the player's data folder (memory only when there is none).
// A record in another currency, or with a negative or non-finite amount, is refused with an
// error in the log.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "sdk/attribution/AttributionService.h"

namespace sdk::attribution {

class SandboxAttributionService : public AttributionService, public engine::Object {
  public:
    struct Settings {
        std::set<std::string> acceptedCurrencies{"USD"};
        static Settings FromJson(std::string_view json, const std::string& file);  // throws
        static Settings Load();  // defaults when missing; error logged when bad
    };
    struct Record {
        double time = 0;
        AdRevenueData revenue;
        ExtraParameters extra;
    };

    explicit SandboxAttributionService(engine::World& world);
    void Configure(const Settings& s) { settings_ = s; }
    void UseDataDir(const std::filesystem::path& dir);

    void LogAdRevenue(const AdRevenueData& revenue, const ExtraParameters& extra) override;

    const std::vector<Record>& records() const { return records_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    engine::World& world_;
    Settings settings_;
    std::filesystem::path file_;
    std::vector<Record> records_;
};

}  // namespace sdk::attribution
