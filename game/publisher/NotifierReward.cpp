/*
 * Passes a granted reward on to the receivers on the stored parent object, using the values in
 * params and not the key and value that come with the notice.
 */
#include "game/publisher/NotifierReward.h"

#include "engine/core/GameObject.h"
#include "game/publisher/IRewardMessageReceiver.h"

namespace game::publisher {

void NotifierReward::OnAdRewarded(const EventParamsAd& e, const std::string&, const std::string&) {
    LogNotice("_Reward", "OnAdRewarded", e);
    RewardParams p = params;
    // Without a parent or method name nothing is delivered, and params keeps its values.
    if (!p.parent || p.methodCallback.empty()) return;
    for (auto* receiver : p.parent->GetComponents<IRewardMessageReceiver>())
        receiver->OnRewardMessage(p.methodCallback, true, p.rewardKey, p.rewardValue);
    params = RewardParams{};
}

}  // namespace game::publisher
