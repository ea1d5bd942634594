/*
 * Connects the engine's component callbacks to the static CustomLifeCycle registry, passing
 * notices on unchanged. Injection starts the scene watching and destruction ends it; destruction
 * leaves the registered objects in their lists.
 */
#include "shell/CustomLifeCycleInvoker.h"

#include "platform/scene/SceneManager.h"
#include "shell/CustomLifeCycle.h"

void CustomLifeCycleInvoker::InjectDependencies(platform::di::Container& container) {
  CustomLifeCycle::WatchScenes(container.Resolve<platform::SceneManager>());
}

void CustomLifeCycleInvoker::OnApplicationPause(bool pause) {
  CustomLifeCycle::OnApplicationPause(pause);
}
void CustomLifeCycleInvoker::OnApplicationFocus(bool focus) {
  CustomLifeCycle::OnApplicationFocus(focus);
}
void CustomLifeCycleInvoker::OnApplicationQuit() {
  CustomLifeCycle::OnApplicationQuit();
}
void CustomLifeCycleInvoker::OnDestroy() {
  CustomLifeCycle::StopWatchingScenes();
}
