/*
 * Keeps a list of notification records that grows by appending, is read through a const reference
 * and is emptied as a whole.
 */
#pragma once
// Local notifications as authored data. Nothing in the game reads it.

#include <string>
#include <vector>

namespace game::services {

// AddNotification fills this aggregate by position, so the order of the fields has to match the
// order of its arguments.
struct NotificationItem {
    std::string notificationTitle = "Default Title";
    std::string notificationMessage = "Default Message";
    float delayInSeconds = 10;
    bool repeat = false;
    float repeatInterval = 60;

    const std::string& GetTitle() const { return notificationTitle; }
    const std::string& GetMessage() const { return notificationMessage; }
    float GetDelay() const { return delayInSeconds; }
    bool GetRepeat() const { return repeat; }
    float GetRepeatInterval() const { return repeatInterval; }
};

class NotificationData {
  public:
    // Refers to the live list: a later add may move the elements, and a clear removes them.
    const std::vector<NotificationItem>& GetNotifications() const { return notifications_; }
    void AddNotification(std::string title, std::string message, float delay, bool repeat,
                         float repeatInterval);
    void ClearNotifications() { notifications_.clear(); }

  private:
    std::vector<NotificationItem> notifications_;
};

}  // namespace game::services
