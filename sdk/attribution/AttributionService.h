#pragma once
// The attribution client: ad revenue with a revenue record and extra parameters. Until one
// is installed (Install), the sandbox of the current world serves.

#include <string>
#include <utility>
#include <vector>

namespace sdk::attribution {

// Mediation platforms the attribution service names in its revenue records.
enum class MediationNetwork { AdsSdkMediation, Custom };
const char* MediationNetworkName(MediationNetwork m);

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::Custom;
    std::string currencyIso4217Code;
    double eventRevenue = 0;
};

using ExtraParameters = std::vector<std::pair<std::string, std::string>>;

class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void LogAdRevenue(const AdRevenueData& revenue, const ExtraParameters& extra) = 0;

    static AttributionService& Get();
    static void Install(AttributionService* service);  // not owned; null: the sandbox
};

}  // namespace sdk::attribution
