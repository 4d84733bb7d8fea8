/*
 * Appends a notification built from the arguments, moving both strings in and storing the delay
 * and interval as given.
 */
#include "game/services/NotificationData.h"

namespace game::services {

void NotificationData::AddNotification(std::string title, std::string message, float delay,
                                       bool repeat, float repeatInterval) {
    notifications_.push_back({std::move(title), std::move(message), delay, repeat, repeatInterval});
}

}  // namespace game::services
