#pragma once

#include "board/SymbolSpawnerInstallerData.h"
#include "platform/di/Installer.h"

// The board's part of the level scene: the tile factory (each tile in a scope of its own),
// the board settings and the spawner, which builds the tiles when the scene initialises.
class SymbolSpawnerInstaller : public platform::di::Installer {
 public:
  explicit SymbolSpawnerInstaller(SymbolSpawnerInstallerData data) : data(std::move(data)) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  SymbolSpawnerInstallerData data;
};
