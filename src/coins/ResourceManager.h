#pragma once

#include <cstdint>
#include <string>

#include "platform/di/Inject.h"

class EventTracker;
namespace platform {
class IKeyValueStore;
class SignalBus;
}  // namespace platform

// The coin balance. It lives only in the persistent store (no cached copy), so every scene reads
// the same value, and every change goes through ChangeCoin.
class ResourceManager {
 public:
  static constexpr std::int32_t kStartCoin = 150;

  ResourceManager(platform::SignalBus& signalBus, EventTracker& eventTracker,
                  platform::IKeyValueStore& store);
  using Inject = platform::di::Args<platform::SignalBus&, EventTracker&, platform::IKeyValueStore&>;

  std::int32_t GetCoinValue() const;
  // `coin` > 0 earns, anything else spends. UpdateCoin goes out before the store changes, so
  // listeners must take the new balance from the event, not from GetCoinValue().
  void ChangeCoin(std::int32_t coin, bool hasAnimation, const std::string& name);
  // Not used by any game flow; reports nothing.
  void ResetCoin();

 private:
  void SendEvent(std::int32_t coin, const std::string& name);
  void Write(std::int32_t value);

  std::string coinKey;
  platform::SignalBus& signalBus;
  EventTracker& eventTracker;
  platform::IKeyValueStore& store;
};
