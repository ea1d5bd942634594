#include "coins/ResourceManager.h"

#include <algorithm>
#include <limits>

#include "events/GameEvents.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/EventTracker.h"

namespace {

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ResourceManager::ResourceManager(platform::SignalBus& signalBus, EventTracker& eventTracker,
                                 platform::IKeyValueStore& store)
    : coinKey("coin"), signalBus(signalBus), eventTracker(eventTracker), store(store) {
  CreditPendingReward(false, "level");
}

std::int32_t ResourceManager::GetCoinValue() const {
  return store.GetInt(coinKey, kStartCoin);
}

void ResourceManager::ChangeCoin(std::int32_t coin, bool hasAnimation, const std::string& name) {
  const std::int32_t balance = Saturate(std::int64_t{GetCoinValue()} + coin);
  signalBus.Fire(GameEvents::UpdateCoin{balance, hasAnimation});
  Write(balance);
  SendEvent(coin, name);
}

void ResourceManager::ResetCoin() {
  signalBus.Fire(GameEvents::UpdateCoin{0, false});
  Write(0);
}

void ResourceManager::AddPendingReward(std::int32_t coin) {
  store.SetInt(PendingKey, Saturate(std::int64_t{PendingReward()} + coin));
  store.Save();
}

std::int32_t ResourceManager::PendingReward() const {
  return store.GetInt(PendingKey, 0);
}

void ResourceManager::CreditPendingReward(bool hasAnimation, const std::string& name) {
  const std::int32_t pending = PendingReward();
  if (pending == 0) return;
  const std::int32_t balance = Saturate(std::int64_t{GetCoinValue()} + pending);
  signalBus.Fire(GameEvents::UpdateCoin{balance, hasAnimation});
  store.SetInt(coinKey, balance);
  store.DeleteKey(PendingKey);
  store.Save();
  SendEvent(pending, name);
}

void ResourceManager::SendEvent(std::int32_t coin, const std::string& name) {
  if (coin >= 1)
    eventTracker.EarnVirtualCurrency(coin, name);
  else
    eventTracker.SpendVirtualCurrency(Saturate(-std::int64_t{coin}), name);
}

// Saved at once: a hint already shown must stay paid for if the process dies.
void ResourceManager::Write(std::int32_t value) {
  store.SetInt(coinKey, value);
  store.Save();
}
