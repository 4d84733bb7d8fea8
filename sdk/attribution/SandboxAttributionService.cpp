/*
 * Selects the attribution service in use and supplies the sandbox one, which checks each revenue
 * record, keeps it in memory and appends it to a file when there is a folder. LogAdRevenue does
 * all this before it returns, with no queue or delay. A refused record reaches neither the memory
 * list nor the file.
 */
#include "sdk/attribution/SandboxAttributionService.h"

#include "sdk/SandboxSettingsFile.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "sdk/analytics/SandboxFiles.h"

namespace sdk::attribution {

namespace {
// Shared by the whole process and not owned: whoever installs a service must install null or
// another one before destroying it.
AttributionService* g_installed = nullptr;
}

AttributionService& AttributionService::Get() {
    return g_installed ? *g_installed : engine::World::Get().Service<SandboxAttributionService>();
}
void AttributionService::Install(AttributionService* s) {
    g_installed = s;
}

const char* MediationNetworkName(MediationNetwork m) {
    switch (m) {
        case MediationNetwork::AdsSdkMediation:
            return "ads_sdk_mediation";
        case MediationNetwork::Custom:
            return "custom";
    }
    return "?";
}

SandboxAttributionService::Settings SandboxAttributionService::Settings::FromJson(
    std::string_view text, const std::string& file) {
    sdk::SandboxSettingsFile file_(text, file);
    const engine::Settings& s = file_.root();
    Settings out;
    std::vector<std::string> currencies;
    // A given list replaces the default set and is not added to it, so an empty list refuses every
    // currency.
    if (s.Get("acceptedCurrencies", currencies))
        out.acceptedCurrencies = {currencies.begin(), currencies.end()};
    sdk::SandboxSettingsFile::RejectUnread(s);
    return out;
}

SandboxAttributionService::Settings SandboxAttributionService::Settings::Load() {
    return sdk::LoadSandboxSettings<SandboxAttributionService::Settings>(
        "attribution_sandbox.json", "Attribution sandbox settings");
}

SandboxAttributionService::SandboxAttributionService(engine::World& world) : world_(world) {
    settings_ = Settings::Load();
    UseDataDir(analytics::SandboxFiles::DataDir());
}

void SandboxAttributionService::UseDataDir(const std::filesystem::path& dir) {
    // An empty path here is the sign for memory only, which LogAdRevenue tests. Records already in
    // memory stay when the folder changes.
    file_ = dir.empty() ? std::filesystem::path() : dir / "attribution_revenue.jsonl";
}

void SandboxAttributionService::LogAdRevenue(const AdRevenueData& revenue,
                                             const ExtraParameters& extra) {
    // The code must match exactly: with "USD" accepted, "usd" is refused.
    if (!settings_.acceptedCurrencies.count(revenue.currencyIso4217Code)) {
        engine::Log::Error("Attribution sandbox: revenue in an unknown currency refused: " +
                           revenue.currencyIso4217Code);
        return;
    }
    // NaN compares false with 0, so the sign test alone would let it through. Zero is accepted.
    if (!std::isfinite(revenue.eventRevenue) || revenue.eventRevenue < 0) {
        engine::Log::Error("Attribution sandbox: revenue amount refused");
        return;
    }
    // World microseconds become seconds: 1500000 is stored as 1.5.
    Record r{world_.time().timeUs / 1e6, revenue, extra};
    // Kept before the file is touched, so a failed append still leaves the record in memory.
    records_.push_back(r);
    if (file_.empty()) return;
    nlohmann::ordered_json ex = nlohmann::ordered_json::object();
    // If a key occurs twice, the last value wins in the file, while the record in memory keeps
    // both pairs.
    for (const auto& [k, v] : extra) ex[k] = v;
    nlohmann::ordered_json line = {
        {"t", r.time},
        {"monetizationNetwork", revenue.monetizationNetwork},
        {"mediationNetwork", MediationNetworkName(revenue.mediationNetwork)},
        {"currency", revenue.currencyIso4217Code},
        {"revenue", revenue.eventRevenue},
        {"extra", ex}};
    // Without an indent argument dump puts everything on one line and escapes newlines inside
    // strings, which keeps one record per line.
    analytics::SandboxFiles::AppendLine(file_, line.dump());
}

}  // namespace sdk::attribution
