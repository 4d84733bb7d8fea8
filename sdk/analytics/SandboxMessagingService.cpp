/*
 * Plays a messaging backend on game time: requests become closures in due_, each stamped with the
 * time it falls due, and Update runs those whose time has come. The token takes its own path, a
 * time and a flag checked in Update, because it must also wait for a listener. The constructor
 * calls Configure, which stores the settings and makes the token, before the world starts updating
 * the service.
 */
#include "sdk/analytics/SandboxMessagingService.h"

#include "sdk/SandboxSettingsFile.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "sdk/ads/NetworkReachability.h"

namespace sdk::analytics {

using nlohmann::json;

SandboxMessagingService::Settings SandboxMessagingService::Settings::FromJson(
    std::string_view text, const std::string& file) {
    sdk::SandboxSettingsFile file_(text, file);
    const engine::Settings& s = file_.root();
    Settings out;
    double seed = static_cast<double>(out.seed);
    // The seed travels as a double, so whole numbers up to 2^53 arrive exactly and a fraction is
    // dropped: 5.9 gives 5.
    if (s.Get("seed", seed)) out.seed = static_cast<uint64_t>(seed);
    s.Get("tokenSeconds", out.tokenSeconds);
    s.Get("subscribeSeconds", out.subscribeSeconds);
    s.Get("subscribeFails", out.subscribeFails);
    sdk::SandboxSettingsFile::NonNegative(s, "tokenSeconds", out.tokenSeconds);
    sdk::SandboxSettingsFile::NonNegative(s, "subscribeSeconds", out.subscribeSeconds);
    sdk::SandboxSettingsFile::RejectUnread(s);
    return out;
}

SandboxMessagingService::Settings SandboxMessagingService::Settings::Load() {
    return sdk::LoadSandboxSettings<SandboxMessagingService::Settings>(
        "messaging_sandbox.json", "Messaging sandbox settings");
}

SandboxMessagingService::SandboxMessagingService(engine::World& world) : world_(world) {
    Configure(Settings::Load());
    world_.AddSystem(this);
}

SandboxMessagingService::~SandboxMessagingService() {
    world_.RemoveSystem(this);
}

void SandboxMessagingService::Configure(const Settings& s) {
    settings_ = s;
    engine::Random random;
    random.Seed(s.seed);
    char buf[40];
    std::snprintf(buf, sizeof buf, "sandbox-token-%08x%08x",
                  static_cast<unsigned>(random.Value() * 4294967295.0),
                  static_cast<unsigned>(random.Value() * 4294967295.0));
    token_ = buf;
    // With tokenSeconds 0.5 the token falls due 500000 microseconds from now. Clearing the flag
    // lets it go out even when an earlier token was already raised.
    tokenAtUs_ = world_.time().timeUs + std::llround(s.tokenSeconds * 1e6);
    tokenDelivered_ = false;
}

void SandboxMessagingService::SubscribeAsync(const std::string& topic,
                                             std::function<void(bool, const std::string&)> done) {
    ++subscribeRequests_;
    // The outcome is fixed when the request is made, so losing the connection during the wait
    // changes nothing. An empty error means success.
    std::string error;
    if (settings_.subscribeFails)
        error = "The topic service refused the subscription.";
    else if (!ads::NetworkReachability::IsOnline())
        error = "No connection.";
    int64_t at = world_.time().timeUs + std::llround(settings_.subscribeSeconds * 1e6);
    due_.At(at, [this, topic, error, done = std::move(done)] {
        if (error.empty()) topics_.push_back(topic);
        if (done) done(error.empty(), error);
    });
}

void SandboxMessagingService::UnsubscribeAsync(const std::string& topic,
                                               std::function<void(bool, const std::string&)> done) {
    std::string error;
    if (!ads::NetworkReachability::IsOnline()) error = "No connection.";
    int64_t at = world_.time().timeUs + std::llround(settings_.subscribeSeconds * 1e6);
    due_.At(at, [this, topic, error, done = std::move(done)] {
        // Takes off every copy, since subscribing twice to a topic lists it twice.
        if (error.empty()) std::erase(topics_, topic);
        if (done) done(error.empty(), error);
    });
}

void SandboxMessagingService::InjectMessage(Message m) {
    due_.At(world_.time().timeUs, [this, m = std::move(m)] { messageReceived_.Raise(m); });
}

void SandboxMessagingService::Update() {
    if (!tokenDelivered_ && world_.time().timeUs >= tokenAtUs_ && !tokenReceived_.empty()) {
        // Set before raising: a listener that calls Configure clears the flag for the new token,
        // and setting it afterwards would undo that.
        tokenDelivered_ = true;
        tokenReceived_.Raise(token_);
    }
    due_.RunDue(world_.time().timeUs, "Messaging sandbox");
}

}  // namespace sdk::analytics
