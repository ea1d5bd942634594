#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Instantiate.h"

namespace RemoteConfig {

// Creates the Initializer once, from its template, on a node of the persistent scene, and
// binds it: it must exist before any scene's installers read a switch.
class Installer : public platform::di::Installer {
 public:
  platform::Template initializer;

  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace RemoteConfig
