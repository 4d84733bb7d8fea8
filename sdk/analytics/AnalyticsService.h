#pragma once
// The analytics client the game talks to: the dependency check, collection switches and
// event logging. Until one is installed (Install), the sandbox of the current world serves.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk::analytics {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus s);

// Event parameters in the order given: name and the value's text.
using Parameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    // Checks (and where it can, fixes) what the client needs; the answer comes later on the
    // main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Collection of the advertising identifier and of device identifiers.
    virtual void SetIdentifierCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    // The installed client, else the current world's sandbox (throws engine::MissingObject
    // when neither exists).
    static AnalyticsService& Get();
    static void Install(AnalyticsService* service);  // not owned; null: the sandbox
};

}  // namespace sdk::analytics
