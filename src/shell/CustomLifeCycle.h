#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "shell/LifecycleInterfaces.h"

namespace platform {
class SceneManager;
}

namespace shell {

// Forwards pause, focus and quit to registered plain objects. An object sits in exactly one list,
// the first of pause, focus, quit that its class implements; the registry does not own it.
class CustomLifeCycle {
 public:
  // What a class implements, read once when it registers.
  struct Interfaces {
    IApplicationPause* pause = nullptr;
    IApplicationFocus* focus = nullptr;
    IApplicationQuit* quit = nullptr;
  };

  template <class T>
  static Interfaces InterfacesOf(T* items) {
    Interfaces i;
    if constexpr (std::is_base_of_v<IApplicationPause, T>) i.pause = items;
    if constexpr (std::is_base_of_v<IApplicationFocus, T>) i.focus = items;
    if constexpr (std::is_base_of_v<IApplicationQuit, T>) i.quit = items;
    return i;
  }

  template <class T>
  static void AddToLists(T* items, bool canDisposeAfterChangeScene, const std::string& scene) {
    Add(items, InterfacesOf(items), canDisposeAfterChangeScene, scene);
  }
  template <class T>
  static void RemoveFromLists(T* items) {
    RemoveFromLists(InterfacesOf(items), items);
  }
  static void RemoveFromLists(const Interfaces& interfaces, const void* items);

  static void OnApplicationPause(bool pause);
  static void OnApplicationFocus(bool focus);
  static void OnApplicationQuit();

  // Registrations bound to a scene end when another scene becomes active (for objects marked
  // IDisposeAfterChangeScene) and, for every object, when their scene unloads.
  static void WatchScenes(platform::SceneManager& scenes);
  static void StopWatchingScenes();

  static std::size_t PauseCount();
  static std::size_t FocusCount();
  static std::size_t QuitCount();
  static void Clear();

 private:
  static void Add(const void* items, const Interfaces& interfaces, bool canDispose,
                  const std::string& scene);
};

}  // namespace shell
