#pragma once

#include <string>

namespace platform {

// Opens the game's page in the store app: `prefix` is the store's link form
// ("myket://details?id=", "myket://comment?id="), `appId` the game's package name.
class IStoreLink {
 public:
  virtual ~IStoreLink() = default;
  // False when nothing on this system can open the link.
  virtual bool Open(const std::string& prefix, const std::string& appId) = 0;
  // Whether anything on this system opens links of this form at all (so a control that only
  // opens one is worth showing).
  virtual bool CanOpen(const std::string& /*prefix*/) { return true; }
  // Begins finding out CanOpen(prefix) off the caller's thread, so asking later waits less.
  virtual void Prepare(const std::string& /*prefix*/) {}
};

}  // namespace platform
