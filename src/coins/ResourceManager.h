#pragma once

#include <cstdint>
#include <string>

#include "platform/di/Inject.h"

namespace services {
class EventTracker;
}  // namespace services
namespace platform {
class IKeyValueStore;
class SignalBus;
}  // namespace platform

namespace coins {

// The coin balance. It lives only in the persistent store (no cached copy), so every scene reads
// the same value, and every change goes through ChangeCoin or the credit of a pending reward.
class ResourceManager {
 public:
  static constexpr std::int32_t kStartCoin = 150;
  static constexpr const char* PendingKey = "pendingCoin";
  // Where a balance that is not a whole number is kept, as it was found.
  static constexpr const char* DamagedKey = "coinDamaged";

  // Repairs a stored balance that is not a whole number, then credits a reward still pending
  // from a run that ended before showing it.
  ResourceManager(platform::SignalBus& signalBus, services::EventTracker& eventTracker,
                  platform::IKeyValueStore& store);
  using Inject =
      platform::di::Args<platform::SignalBus&, services::EventTracker&, platform::IKeyValueStore&>;

  std::int32_t GetCoinValue() const;
  // `coin` > 0 earns, anything else spends. UpdateCoin goes out before the store changes, so
  // listeners must take the new balance from the event, not from GetCoinValue().
  void ChangeCoin(std::int32_t coin, bool hasAnimation, const std::string& name);
  // Not used by any game flow; reports nothing.
  void ResetCoin();

  // A reward is stored as pending in the step that earns it, and moves into the balance when
  // the player is shown it, so it is paid once whatever happens in between.
  void AddPendingReward(std::int32_t coin);
  std::int32_t PendingReward() const;
  // Balance and pending reward change in one save; UpdateCoin and the earn report as in
  // ChangeCoin. Nothing happens when no reward is pending.
  void CreditPendingReward(bool hasAnimation, const std::string& name);

 private:
  void RepairBalance();
  void SendEvent(std::int32_t coin, const std::string& name);
  void Write(std::int32_t value);

  std::string coinKey;
  platform::SignalBus& signalBus;
  services::EventTracker& eventTracker;
  platform::IKeyValueStore& store;
};

}  // namespace coins
