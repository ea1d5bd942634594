/*
 * Passes the container on to a local BaseSignalInstaller, which makes the bindings.
 */
#include "installers/SignalInstaller.h"

#include "installers/BaseSignalInstaller.h"

void SignalInstaller::InstallBindings(platform::di::Container& container) {
  BaseSignalInstaller base;
  base.InstallBindings(container);
}
