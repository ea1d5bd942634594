#pragma once

#include <filesystem>
#include <string>

#include "platform/app/Application.h"

namespace platform {

// Player data in $XDG_DATA_HOME/quorvel-words (else ~/.local/share/quorvel-words) unless a data
// folder is given. The device identifier is a random id made once and kept in that folder.
class DesktopApplication : public IApplication {
 public:
  explicit DesktopApplication(std::filesystem::path dataDir = {});

  static std::filesystem::path DefaultDataDir();

  std::string Version() const override { return QW_VERSION; }
  std::string DeviceUniqueIdentifier() const override { return deviceId_; }
  std::filesystem::path PersistentDataPath() const override { return dataDir_; }
  int TargetFrameRate() const override { return frameRate_; }
  void SetTargetFrameRate(int fps) override { frameRate_ = fps; }
  void Quit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }

 private:
  std::filesystem::path dataDir_;
  std::string deviceId_;
  int frameRate_ = 60;
  bool quit_ = false;
};

}  // namespace platform
