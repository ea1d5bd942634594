/*
 * Passes the container to BaseSignalInstaller and adds no binding here.
 */
#include "shell/SignalInstaller.h"

#include "shell/BaseSignalInstaller.h"

void SignalInstaller::InstallBindings(platform::di::Container& container) {
  BaseSignalInstaller base;
  base.InstallBindings(container);
}
