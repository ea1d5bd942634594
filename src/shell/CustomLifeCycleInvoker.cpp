/*
 * Passes engine notices straight on to the static CustomLifeCycle registry. Construct starts the
 * scene watching and OnDestroy ends it, so the registry's observers do not outlive this component.
 */
#include "shell/CustomLifeCycleInvoker.h"

#include "platform/di/Injected.h"
#include "platform/scene/SceneManager.h"
#include "shell/CustomLifeCycle.h"

namespace shell {

void CustomLifeCycleInvoker::Construct(platform::SceneManager& scenes) {
  CustomLifeCycle::WatchScenes(scenes);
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

}  // namespace shell

// Pairs with the extern declaration in the header, so the template is instantiated here once.
template class platform::di::Injected<shell::CustomLifeCycleInvoker>;
