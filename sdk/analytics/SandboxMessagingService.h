#pragma once
// The sandbox cloud-messaging client, one per World (World::Service), configured from
// assets/config/messaging_sandbox.json when it is created:
//
//   { "seed": 5, "tokenSeconds": 0.5, "subscribeSeconds": 0.5, "subscribeFails": false }
//
// - The registration token (made from the seed) is raised once, on the first frame at least
//   tokenSeconds after creation at which TokenReceived has a listener. Nothing here logs it.
// - Topic subscription answers after subscribeSeconds: failed offline or when configured.
//   Unsubscribing answers after the same time (failed offline) and takes the topic off.
// - InjectMessage (the game driver, tests) raises MessageReceived on the next frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "sdk/DueCalls.h"
#include "sdk/analytics/MessagingService.h"

namespace sdk::analytics {

class SandboxMessagingService : public MessagingService,
                                public engine::WorldSystem,
                                public engine::Object {
  public:
    struct Settings {
        uint64_t seed = 5;
        double tokenSeconds = 0.5;
        double subscribeSeconds = 0.5;
        bool subscribeFails = false;
        static Settings FromJson(std::string_view json, const std::string& file);  // throws
        static Settings Load();  // defaults when missing; error logged when bad
    };

    explicit SandboxMessagingService(engine::World& world);
    ~SandboxMessagingService() override;
    // Replaces the settings and makes a new token from the seed (tests).
    void Configure(const Settings& s);

    engine::Event<const std::string&>& TokenReceived() override { return tokenReceived_; }
    engine::Event<const Message&>& MessageReceived() override { return messageReceived_; }
    void SubscribeAsync(const std::string& topic,
                        std::function<void(bool, const std::string&)> done) override;
    void UnsubscribeAsync(const std::string& topic,
                          std::function<void(bool, const std::string&)> done) override;
    void Update() override;

    void InjectMessage(Message m);
    // For tests that check the token never reaches a log or a trace.
    const std::string& token() const { return token_; }
    bool tokenDelivered() const { return tokenDelivered_; }
    const std::vector<std::string>& subscribedTopics() const { return topics_; }
    int subscribeRequests() const { return subscribeRequests_; }

  private:
    engine::World& world_;
    Settings settings_;
    sdk::DueCalls due_;
    engine::Event<const std::string&> tokenReceived_;
    engine::Event<const Message&> messageReceived_;
    std::string token_;
    int64_t tokenAtUs_ = 0;
    bool tokenDelivered_ = false;
    std::vector<std::string> topics_;
    int subscribeRequests_ = 0;
};

}  // namespace sdk::analytics
