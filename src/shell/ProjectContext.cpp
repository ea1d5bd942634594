#include "shell/ProjectContext.h"

#include "shell/GameInstaller.h"
#include "shell/LevelDataInstaller.h"
#include "shell/SignalInstaller.h"

void ProjectContext::Install(platform::di::Container& container) {
  SignalInstaller().InstallBindings(container);
  GameInstaller().InstallBindings(container);
  LevelDataInstaller().InstallBindings(container);
}
