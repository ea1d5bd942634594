#pragma once

#include <string>

namespace platform {

// Hands an address to the system's browser.
class IUrlLauncher {
 public:
  virtual ~IUrlLauncher() = default;
  // False when the browser could not be started.
  virtual bool Open(const std::string& url) = 0;
};

// xdg-open, started directly (no shell sees the address); its exit is collected by a thread
// so no zombie is left.
class XdgOpenLauncher : public IUrlLauncher {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace platform
