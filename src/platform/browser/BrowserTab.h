#pragma once

#include <string>

#include "platform/app/StoreLink.h"
#include "platform/app/UrlLauncher.h"

namespace platform::browser {

// Addresses open in a new tab; false when the browser refused the window (a pop-up blocker).
class BrowserTabLauncher final : public IUrlLauncher {
 public:
  bool Open(const std::string& url) override;
};

// The store's link in a new tab: the phone hands its scheme to the store app.
class BrowserStoreLink final : public IStoreLink {
 public:
  explicit BrowserStoreLink(IUrlLauncher& tabs) : tabs_(tabs) {}
  bool Open(const std::string& prefix, const std::string& appId) override {
    return tabs_.Open(prefix + appId);
  }

 private:
  IUrlLauncher& tabs_;
};

}  // namespace platform::browser
