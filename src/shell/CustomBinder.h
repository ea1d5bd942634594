#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "platform/di/Container.h"
#include "shell/CustomLifeCycle.h"

namespace shell {

// Binds plain objects that want pause, focus and quit notices, registering each instance with
// CustomLifeCycle as the container creates it.
class CustomBinder {
 public:
  template <class T>
  static bool CanDisposeAfterChangeScene(const T&) {
    return std::is_base_of_v<IDisposeAfterChangeScene, T>;
  }

  // A single answering needs for its interfaces and itself.
  template <class T>
  static platform::di::Binder<T> BindCustomInterfaceAndSelf(platform::di::Container& container,
                                                            std::function<void(T&)> onInstantiated,
                                                            std::string sceneName) {
    auto binder = container.BindInterfacesAndSelfTo<T>();
    binder.AsSingle().OnInstantiated(Register<T>(std::move(onInstantiated), std::move(sceneName)));
    return binder;
  }

  // The same for a single bound to its interfaces only.
  template <class T>
  static platform::di::Binder<T> BindCustomInterface(platform::di::Container& container,
                                                     std::function<void(T&)> onInstantiated,
                                                     std::string sceneName) {
    auto binder = container.BindInterfacesTo<T>();
    binder.AsSingle().OnInstantiated(Register<T>(std::move(onInstantiated), std::move(sceneName)));
    return binder;
  }

 private:
  template <class T>
  static std::function<void(platform::di::Container&, T&)> Register(std::function<void(T&)> hook,
                                                                    std::string scene) {
    return
        [hook = std::move(hook), scene = std::move(scene)](platform::di::Container&, T& instance) {
          CustomLifeCycle::AddToLists(&instance, CanDisposeAfterChangeScene(instance), scene);
          if (hook) hook(instance);
        };
  }
};

}  // namespace shell
