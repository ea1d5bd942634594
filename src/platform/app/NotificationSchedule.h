#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Notifications.h"

namespace platform {

class NamedStore;
class PlayerStore;

// The desktop's schedule in the player's store ("Notifications"): what is due and what is on
// the screen. Each change is saved at once, in a transaction of its own.
class NotificationSchedule {
 public:
  static constexpr const char* kStoreName = "Notifications";

  struct Entry {
    LocalNotification notification;
    std::string largeIconFile;  // where the icons were found when it was scheduled
    std::string smallIconFile;
  };
  // A notice the session's notification service showed for us.
  struct Shown {
    std::uint32_t serviceId = 0;
    std::string boot;  // the boot it was shown in: the service's ids mean nothing after it
  };

  // `file` names the store in messages.
  NotificationSchedule(PlayerStore& store, std::string file);

  void Put(const Entry& entry);
  // False when nothing was scheduled under `id`.
  bool Remove(int id);
  // A damaged entry is logged and reads as absent; it is left in the store as it is.
  std::optional<Entry> Find(int id) const;
  // By identifier.
  std::vector<Entry> All() const;

  void SetShown(int id, const Shown& shown);
  std::optional<Shown> FindShown(int id) const;
  std::optional<Shown> TakeShown(int id);
  std::vector<std::pair<int, Shown>> TakeAllShown();

  // The running kernel's boot identifier, or empty where it cannot be read.
  static std::string BootId();

 private:
  std::optional<Entry> Parse(const std::string& key, const std::string& value) const;

  NamedStore& store_;
  std::string file_;
};

}  // namespace platform
