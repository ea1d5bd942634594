/*
 * Binds nothing: the container stays as it was handed in.
 */
#include "shell/LevelDataInstaller.h"

#include "platform/di/Container.h"

void LevelDataInstaller::InstallBindings(platform::di::Container&) {}
