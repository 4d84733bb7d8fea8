#pragma once
// The cloud-messaging client: the registration token, incoming messages and topic
// subscription. Until one is installed (Install), the sandbox of the current world serves.
// Events are raised on the main thread. The token identifies the device: never log it.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace sdk::analytics {

struct MessageNotification {
    std::string title, body;
};

struct Message {
    std::string from;
    std::map<std::string, std::string> data;
    std::optional<MessageNotification> notification;
};

class MessagingService {
  public:
    virtual ~MessagingService() = default;
    virtual engine::Event<const std::string&>& TokenReceived() = 0;
    virtual engine::Event<const Message&>& MessageReceived() = 0;
    // done(true, "") on success, done(false, reason) otherwise.
    virtual void SubscribeAsync(const std::string& topic,
                                std::function<void(bool, const std::string&)> done) = 0;
    virtual void UnsubscribeAsync(const std::string& topic,
                                  std::function<void(bool, const std::string&)> done) = 0;

    static MessagingService& Get();
    static void Install(MessagingService* service);  // not owned; null: the sandbox
};

}  // namespace sdk::analytics
