/*
 * Answers dependency checks after a delay and records events in memory and, when a path is set, in
 * a file. A check queues its callback in due_ with a due time on the world clock, and Update
 * delivers it once that time is reached. Events take no such detour: LogEvent stores and writes
 * them during the call. The object is registered with its world from construction to destruction,
 * so the world must outlive it.
 */
#include "sdk/analytics/SandboxAnalyticsService.h"

#include "sdk/SandboxSettingsFile.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "sdk/analytics/SandboxFiles.h"

namespace sdk::analytics {

using nlohmann::json;

// These names are also the spellings accepted in the settings file, because FromJson compares
// against them. Changing one changes which files load.
const char* DependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "?";
}

SandboxAnalyticsService::Settings SandboxAnalyticsService::Settings::FromJson(
    std::string_view text, const std::string& file) {
    sdk::SandboxSettingsFile file_(text, file);
    const engine::Settings& s = file_.root();
    Settings out;
    s.Get("dependencySeconds", out.dependencySeconds);
    std::string status;
    if (s.Get("dependencyStatus", status)) {
        bool known = false;
        // The bound must match the number of enumerators: a fifth status would be rejected as
        // unknown until it is raised.
        for (int i = 0; i < 4; ++i)
            if (status == DependencyStatusName(static_cast<DependencyStatus>(i))) {
                out.dependencyStatus = static_cast<DependencyStatus>(i);
                known = true;
            }
        if (!known) s.Fail("not a dependency status: " + status, "dependencyStatus");
    }
    sdk::SandboxSettingsFile::NonNegative(s, "dependencySeconds", out.dependencySeconds);
    sdk::SandboxSettingsFile::RejectUnread(s);
    return out;
}

SandboxAnalyticsService::Settings SandboxAnalyticsService::Settings::Load() {
    return sdk::LoadSandboxSettings<SandboxAnalyticsService::Settings>(
        "analytics_sandbox.json", "Analytics sandbox settings");
}

SandboxAnalyticsService::SandboxAnalyticsService(engine::World& world) : world_(world) {
    settings_ = Settings::Load();
    UseDataDir(SandboxFiles::DataDir());
    world_.AddSystem(this);
}

SandboxAnalyticsService::~SandboxAnalyticsService() {
    world_.RemoveSystem(this);
}

void SandboxAnalyticsService::UseDataDir(const std::filesystem::path& dir) {
    // An empty folder has to give an empty path, since joining it with the file name would yield a
    // relative path and LogEvent would write to the working directory.
    file_ = dir.empty() ? std::filesystem::path() : dir / "analytics_events.jsonl";
}

void SandboxAnalyticsService::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> done) {
    ++dependencyChecks_;
    // Copied now, so a later Configure does not alter an answer already pending.
    auto status = settings_.dependencyStatus;
    // Seconds become whole microseconds: at time 2000000 with a delay of 0.5 the answer is due at
    // 2500000.
    int64_t at = world_.time().timeUs + std::llround(settings_.dependencySeconds * 1e6);
    due_.At(at, [done = std::move(done), status] {
        if (done) done(status);
    });
}

void SandboxAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    collection_ = enabled;
}

void SandboxAnalyticsService::SetIdentifierCollectionEnabled(bool enabled) {
    ++identifierCalls_;
    identifiers_ = enabled;
}

void SandboxAnalyticsService::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!collection_) return;
    Logged e{world_.time().timeUs / 1e6, name, parameters};
    events_.push_back(e);
    if (file_.empty()) return;
    // The ordered type keeps parameters in the order given. A repeated name stays twice in
    // events_, but the written line holds it once, with the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [k, v] : parameters) params[k] = v;
    nlohmann::ordered_json line = {{"t", e.time}, {"name", name}, {"params", params}};
    SandboxFiles::AppendLine(file_, line.dump());
}

void SandboxAnalyticsService::Update() {
    due_.RunDue(world_.time().timeUs, "Analytics sandbox");
}

}  // namespace sdk::analytics
