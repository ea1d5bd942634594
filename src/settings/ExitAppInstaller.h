#pragma once

#include "platform/engine/Instantiate.h"

namespace platform::di {
class Container;
}

namespace ExitApp {

// The main menu's exit question, made from `panel` (one factory for the scene).
class Installer {
 public:
  platform::Template panel;
  void InstallBindings(platform::di::Container& container) const;
};

}  // namespace ExitApp
