/*
 * Fills the project's container by running six installers on it, one after another. They share the
 * one container, so the order below is also the order in which bindings are added.
 */
#include "shell/ProjectContext.h"

#include "board/BoardBindings.h"
#include "play/PlayInstallers.h"
#include "shell/GameInstaller.h"
#include "shell/LevelDataInstaller.h"
#include "shell/SignalInstaller.h"
#include "words/SoundInstallers.h"

void ProjectContext::Install(platform::di::Container& container) {
  SignalInstaller().InstallBindings(container);
  SoundInstallers::InstallProject(container);
  GameInstaller().InstallBindings(container);
  PlayInstallers::InstallProject(container);
  BoardBindings::InstallProject(container);
  LevelDataInstaller().InstallBindings(container);
}
