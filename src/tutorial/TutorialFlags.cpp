/*
 * Keeps each tutorial's seen flag as a bool in the persistent store, where a missing key reads as
 * false. MarkShown saves at once, and MarkShownWhen puts that off until an event is raised.
 */
#include "tutorial/TutorialFlags.h"

#include "platform/engine/Prefs.h"
#include "platform/store/KeyValueStore.h"

namespace tutorial {

namespace TutorialFlags {

bool IsShown(const std::string& key) {
  return platform::Prefs::Store().GetBool(key, false);
}

void MarkShown(const std::string& key) {
  platform::IKeyValueStore& store = platform::Prefs::Store();
  store.SetBool(key, true);
  store.Save();
}

void MarkShownWhen(platform::UiEvent<>& ended, const std::string& key) {
  // The key is copied into the listener, as the caller's string may be gone when the event comes.
  ended.AddListener([key] { MarkShown(key); });
}

}  // namespace TutorialFlags

}  // namespace tutorial
