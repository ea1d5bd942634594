/*
 * Keeps three shared lists of registered objects and calls the matching handler on each entry when
 * the application pauses, changes focus or quits. Choose picks the one list an object enters, and
 * it leaves through RemoveFromLists, a scene change, a scene unload or Clear. Scene-driven removal
 * happens only between WatchScenes and StopWatchingScenes.
 */
#include "shell/CustomLifeCycle.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace shell {

namespace {

enum class List { Pause, Focus, Quit, None };

// The object address is used for identity alone, in removal and in the check during dispatch.
// Calls go through the interface pointers, which can hold a different address when a class has
// several bases.
struct Entry {
  const void* object;
  CustomLifeCycle::Interfaces interfaces;
  bool canDispose;
  std::string scene;
};

struct Registry {
  std::vector<Entry> applicationPauses;
  std::vector<Entry> applicationFocus;
  std::vector<Entry> applicationQuits;
  // Null while no scenes are watched; the two observer ids below have meaning only while this is
  // set.
  platform::SceneManager* scenes = nullptr;
  int activeObserver = 0;
  int unloadObserver = 0;
};

// Built on first use, so a registration made during static initialisation still finds the lists
// ready.
Registry& registry() {
  static Registry r;
  return r;
}

// The order of the tests is the priority: an object with both focus and quit yields List::Focus.
// Adding and removing both go through this choice, otherwise removal would search the wrong list.
List Choose(const CustomLifeCycle::Interfaces& i) {
  if (i.pause) return List::Pause;
  if (i.focus) return List::Focus;
  if (i.quit) return List::Quit;
  return List::None;
}

// Null stands for an object with none of the three interfaces; Add and RemoveFromLists then do
// nothing.
std::vector<Entry>* ListFor(List list) {
  switch (list) {
    case List::Pause:
      return &registry().applicationPauses;
    case List::Focus:
      return &registry().applicationFocus;
    case List::Quit:
      return &registry().applicationQuits;
    case List::None:
      break;
  }
  return nullptr;
}

template <class Pred>
void RemoveWhere(Pred pred) {
  // Dereferencing is fine because List::None is not among these three values.
  for (List l : {List::Pause, List::Focus, List::Quit}) std::erase_if(*ListFor(l), pred);
}

// The list may change while it is being walked (an object leaving the scene), so walk a copy
// and skip whoever has left meanwhile.
template <class Call>
void Dispatch(std::vector<Entry>& list, const char* what, Call call) {
  // An object registered by a handler during the walk is not in the copy, so it is first called at
  // the next notice.
  const std::vector<Entry> snapshot = list;
  for (const Entry& e : snapshot) {
    const bool stillThere =
        std::any_of(list.begin(), list.end(), [&](const Entry& x) { return x.object == e.object; });
    if (!stillThere) continue;
    // A handler that throws is logged and the walk goes on, so the remaining objects still get the
    // notice.
    try {
      call(e.interfaces);
    } catch (const std::exception& ex) {
      platform::log::Warning(what, " handler failed: ", ex.what());
    } catch (...) {
      platform::log::Warning(what, " handler failed");
    }
  }
}

}  // namespace

void CustomLifeCycle::Add(const void* items, const Interfaces& interfaces, bool canDispose,
                          const std::string& scene) {
  if (std::vector<Entry>* list = ListFor(Choose(interfaces)))
    list->push_back({items, interfaces, canDispose, scene});
}

void CustomLifeCycle::RemoveFromLists(const Interfaces& interfaces, const void* items) {
  if (std::vector<Entry>* list = ListFor(Choose(interfaces)))
    std::erase_if(*list, [items](const Entry& e) { return e.object == items; });
}

void CustomLifeCycle::OnApplicationPause(bool pause) {
  // The pointer is set for each entry here, since Choose selects this list only when it is
  // non-null; the focus and quit lists work the same way.
  Dispatch(registry().applicationPauses, "pause",
           [pause](const Interfaces& i) { i.pause->OnApplicationPause(pause); });
}

void CustomLifeCycle::OnApplicationFocus(bool focus) {
  Dispatch(registry().applicationFocus, "focus",
           [focus](const Interfaces& i) { i.focus->OnApplicationFocus(focus); });
}

void CustomLifeCycle::OnApplicationQuit() {
  Dispatch(registry().applicationQuits, "quit",
           [](const Interfaces& i) { i.quit->OnApplicationQuit(); });
}

void CustomLifeCycle::WatchScenes(platform::SceneManager& scenes) {
  // Removes the earlier observers while their ids are still known, so calling this twice does not
  // leave two pairs registered.
  StopWatchingScenes();
  Registry& r = registry();
  r.scenes = &scenes;
  r.activeObserver = scenes.AddActiveSceneChanged([](const std::string&, const std::string& next) {
    // When "B" becomes active, a disposable entry from "A" goes and one from "B" stays.
    RemoveWhere([&](const Entry& e) { return e.canDispose && e.scene != next; });
  });
  // Objects bound in a scene die with it, whatever they implement, also when the same scene
  // is loaded again.
  r.unloadObserver = scenes.AddSceneUnloaded([](const std::string& name) {
    // An empty scene name means the entry is tied to no scene, so no unload removes it.
    RemoveWhere([&](const Entry& e) { return !e.scene.empty() && e.scene == name; });
  });
}

void CustomLifeCycle::StopWatchingScenes() {
  Registry& r = registry();
  if (r.scenes) {
    r.scenes->RemoveObserver(r.activeObserver);
    r.scenes->RemoveObserver(r.unloadObserver);
  }
  r.scenes = nullptr;
}

std::size_t CustomLifeCycle::PauseCount() {
  return registry().applicationPauses.size();
}
std::size_t CustomLifeCycle::FocusCount() {
  return registry().applicationFocus.size();
}
std::size_t CustomLifeCycle::QuitCount() {
  return registry().applicationQuits.size();
}

void CustomLifeCycle::Clear() {
  StopWatchingScenes();
  for (List l : {List::Pause, List::Focus, List::Quit}) ListFor(l)->clear();
}

}  // namespace shell
