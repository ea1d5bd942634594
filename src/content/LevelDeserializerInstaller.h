#pragma once

#include "platform/di/Installer.h"

namespace Brisola {

// Level scene: the level list and the model of the level being played (the handed-over level
// handler says which). A level the dictionary cannot fill stops the build.
class LevelDeserializerInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Brisola
