/*
 * Passes the game's notification calls on to the platform service, with the caller's integer id as
 * the one handle that scheduling, cancelling and the pending check share. The channel arguments
 * are dropped on the way.
 */
#include "services/notifications/PlatformNotification.h"

#include "platform/app/Notifications.h"
#include "platform/log/Log.h"

namespace services {

namespace {

platform::LocalNotification ToPlatform(int id, const DataNotification& n) {
  return {id, n.title, n.text, n.fireTime, n.repeatInterval, n.largeIcon, n.smallIcon};
}

}  // namespace

void PlatformNotification::Send(const DataNotification& notification, const std::string&, int id) {
  service_.Schedule(ToPlatform(id, notification));
}

// Issues the same Schedule call as Send, without cancelling the id first, so what becomes of an
// earlier notification under that id is up to the service.
void PlatformNotification::Update(int id, const DataNotification& notification,
                                  const std::string&) {
  service_.Schedule(ToPlatform(id, notification));
}

void PlatformNotification::DeleteNotification(int id) {
  service_.Cancel(id);
}

void PlatformNotification::DeleteAllDisplayedNotifications() {
  service_.CancelAllDelivered();
}

void PlatformNotification::RequestAuthorization(std::function<void()> done) {
  service_.RequestPermission([done = std::move(done)](bool granted) {
    // Refused, the platform shows nothing; scheduling goes on as if it did.
    platform::log::Debug("notification permission ", granted ? "granted" : "refused");
    // Runs on refusal too, so the caller cannot tell the two answers apart.
    if (done) done();
  });
}

bool PlatformNotification::Check(int id) {
  return service_.IsPending(id);
}

}  // namespace services
