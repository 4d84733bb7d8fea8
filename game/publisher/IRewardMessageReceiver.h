#pragma once
// A component that takes the reward of a publisher rewarded ad: the reward notifier sends
// the method name given to PelSDK::RewardShow, with true, the reward key and the value, to
// every component of the parent object implementing this.

#include <string>

namespace game::publisher {

class IRewardMessageReceiver {
  public:
    virtual ~IRewardMessageReceiver() = default;
    virtual void OnRewardMessage(const std::string& method, bool rewarded, const std::string& key,
                                 const std::string& value) = 0;
};

}  // namespace game::publisher
