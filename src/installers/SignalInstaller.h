#pragma once

#include "platform/di/Installer.h"

// The project's installer for the event bus and the declaration of every game event.
class SignalInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};
