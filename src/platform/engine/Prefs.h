#pragma once

#include <stdexcept>

#include "platform/store/KeyValueStore.h"

namespace platform {

// The player's persistent key-value store, reachable from static helpers the way small game
// settings are read everywhere. The app installs it at start-up; tests install their own.
class Prefs {
 public:
  static IKeyValueStore& Store() {
    if (!store_) throw std::logic_error("the persistent store is not open yet");
    return *store_;
  }
  static void Install(IKeyValueStore* store) { store_ = store; }
  static bool Installed() { return store_ != nullptr; }

 private:
  static inline IKeyValueStore* store_ = nullptr;
};

}  // namespace platform
