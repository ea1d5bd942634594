#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What the desktop's notification service is handed.
struct DesktopNotice {
  std::string appName;
  std::string icon;   // a file, or empty
  std::string image;  // a file, or empty
  std::string title;
  std::string body;
  std::uint32_t replaces = 0;  // the service's id of a shown notice to replace, or 0
};

// The session's notification service (org.freedesktop.Notifications on the desktop).
class INotificationPoster {
 public:
  virtual ~INotificationPoster() = default;
  // The service's id of the shown notice, or nothing with the reason in `error`.
  virtual std::optional<std::uint32_t> Notify(const DesktopNotice& notice, std::string& error) = 0;
  virtual bool Close(std::uint32_t id, std::string& error) = 0;
};

}  // namespace platform
