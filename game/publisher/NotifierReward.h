#pragma once
// Logs the plug-in's rewarded-ad notices as errors ("_Reward___OnAdLoaded___..."): loaded,
// failed, started, leaving app, closed, show error and rewarded; on rewarded it also delivers
// the reward stored by PelSDK::RewardShow (parent object and method name both set) and then
// clears the stored values.

#include <string>

#include "engine/core/Object.h"
#include "game/publisher/Notifier.h"

namespace engine {
class GameObject;
}

namespace game::publisher {

class NotifierReward : public Notifier {
  public:
    struct RewardParams {
        engine::Ref<engine::GameObject> parent;
        std::string methodCallback, rewardKey, rewardValue;
    };
    static inline RewardParams params;

    void OnAdLoaded(const EventParamsAd& e) override { LogNotice("_Reward", "OnAdLoaded", e); }
    void OnAdFailedToLoad(const EventParamsAd& e) override {
        LogNotice("_Reward", "OnAdFailedToLoad", e);
    }
    void OnAdStarted(const EventParamsAd& e) override { LogNotice("_Reward", "OnAdStarted", e); }
    void OnAdLeavingApp(const EventParamsAd& e) override {
        LogNotice("_Reward", "OnAdLeavingApp", e);
    }
    void OnAdClosed(const EventParamsAd& e) override { LogNotice("_Reward", "OnAdClosed", e); }
    void OnAdShowError(const EventParamsAd& e) override {
        LogNotice("_Reward", "OnAdShowError", e);
    }
    void OnAdRewarded(const EventParamsAd& e, const std::string& key,
                      const std::string& value) override;
};

}  // namespace game::publisher
