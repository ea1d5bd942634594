#pragma once

#include "platform/di/Installer.h"

// Project-wide level data: the season list and the handler of the current level number.
class LevelDataInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};
