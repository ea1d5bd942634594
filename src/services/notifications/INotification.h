#pragma once

#include <functional>
#include <string>

#include "services/notifications/DataNotification.h"

namespace services {

// The device's local notifications, scheduled by identifier.
class INotification {
 public:
  virtual ~INotification() = default;
  virtual void Send(const DataNotification& notification, const std::string& channelId, int id) = 0;
  virtual void Update(int id, const DataNotification& notification,
                      const std::string& channelId) = 0;
  // Cancels it, scheduled or shown.
  virtual void DeleteNotification(int id) = 0;
  virtual void DeleteAllDisplayedNotifications() = 0;
  // `done` runs once the request has ended (at once where nothing is asked).
  virtual void RequestAuthorization(std::function<void()> done) = 0;
  // True while a notification with this identifier is scheduled and not yet shown.
  virtual bool Check(int id) = 0;
};

}  // namespace services
