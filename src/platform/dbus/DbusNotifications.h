#pragma once

#include <mutex>

#include "platform/app/NotificationPoster.h"

struct _GDBusConnection;

namespace platform::dbus {

// org.freedesktop.Notifications on the session bus, through GDBus. The bus is reached on first
// use, so a run that shows nothing never connects. Calls may come from any thread.
class DbusNotifications : public INotificationPoster {
 public:
  DbusNotifications() = default;
  ~DbusNotifications() override;
  DbusNotifications(const DbusNotifications&) = delete;
  DbusNotifications& operator=(const DbusNotifications&) = delete;

  std::optional<std::uint32_t> Notify(const DesktopNotice& notice, std::string& error) override;
  bool Close(std::uint32_t id, std::string& error) override;

 private:
  _GDBusConnection* Bus(std::string& error);

  std::mutex mutex_;
  _GDBusConnection* bus_ = nullptr;
};

}  // namespace platform::dbus
