#pragma once
// What an ad notice of the publisher's plug-in carries: the network, the kind of unit and the
// unit's index.

#include <cstdint>

namespace game::publisher {

enum class AdUnitNetwork : int32_t {
    sdkads = 0,  // the ads SDK's own network
    pelgarads = 1,
    mobvista = 2,
    engineads = 3,  // the engine maker's network
    facebook = 4,
    chartboost = 5,
    vungle = 6
};
const char* AdUnitNetworkName(AdUnitNetwork n);

enum class AdUnitType : int32_t { banner = 0, interstitial = 1, reward = 2, native = 3 };

class EventParamsAd {
  public:
    EventParamsAd(AdUnitNetwork network, AdUnitType type, int32_t index)
        : m_adUnitNetwork(network), m_adUnitType(type), m_adUnitIndex(index) {}
    AdUnitNetwork s_adUnitNetwork() const { return m_adUnitNetwork; }
    AdUnitType s_adUnitType() const { return m_adUnitType; }
    int32_t s_adUnitIndex() const { return m_adUnitIndex; }

  private:
    AdUnitNetwork m_adUnitNetwork;
    AdUnitType m_adUnitType;
    int32_t m_adUnitIndex;
};

}  // namespace game::publisher
