#pragma once

#include "platform/ui/Popup.h"

namespace menus {

// A full-screen page that the device's back key closes (Escape on the desktop), as the topmost
// of what is open.
class PageBase : public platform::Popup {
 public:
  PageBase() {
    onBack = [this] { Close(); };
  }
  // Destroys the page's node; a page that must do more first overrides it.
  virtual void Close();
};

}  // namespace menus
