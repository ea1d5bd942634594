#pragma once

#include <mutex>
#include <optional>

#include "platform/app/NotificationPoster.h"

struct _GDBusConnection;

namespace platform::dbus {

// org.freedesktop.Notifications on the session bus, through GDBus. The bus is reached on first
// use, so a run that shows nothing never connects. Calls may come from any thread. A server that
// renders markup in the body ("body-markup") gets the text with & < > escaped, so it shows as
// written.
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
  // Asked once a connection.
  bool RendersMarkup(_GDBusConnection* bus);

  std::mutex mutex_;
  _GDBusConnection* bus_ = nullptr;
  std::optional<bool> markup_;
};

}  // namespace platform::dbus
