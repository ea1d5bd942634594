#pragma once

#include "platform/di/Installer.h"

// The level scene's progress store: a new LevelSaveLoader for every need, one LevelSave.
class LevelSaveInstaller : public platform::di::Installer {
 public:
  // In the persistent data folder, shared with the player's other stores.
  static constexpr const char* kDatabaseFile = "player.db";

  void InstallBindings(platform::di::Container& container) override;
};
