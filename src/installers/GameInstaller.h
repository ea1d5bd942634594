#pragma once

#include "platform/di/Installer.h"

// Project-wide objects: the ones every scene shares and that live until the process ends.
class GameInstaller : public platform::di::Installer {
 public:
  // A string bound under this name replaces the download host of the WebRequestUrl asset.
  static constexpr const char* kDownloadServer = "DownloadServer";

  void InstallBindings(platform::di::Container& container) override;
};
