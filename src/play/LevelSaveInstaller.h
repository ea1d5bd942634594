#pragma once

#include "platform/di/Installer.h"

// The level scene's progress store: a new LevelSaveLoader for every need, one LevelSave.
class LevelSaveInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};
