#pragma once

#include "platform/di/Installer.h"

// Project-wide objects: the ones every scene shares and that live until the process ends.
class GameInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};
