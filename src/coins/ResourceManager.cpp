/*
 * Keeps the coin balance and the pending reward in the key-value store and announces balance
 * changes on the signal bus. Construction first makes the stored balance readable, then pays out a
 * reward left over from an earlier run. Sums are computed in 64 bits and capped to 32 before they
 * are stored, and earnings and spendings are reported to analytics after the save.
 */
#include "coins/ResourceManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "events/CoinEvents.h"
#include "platform/log/Log.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/EventTracker.h"

namespace coins {

namespace {

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ResourceManager::ResourceManager(platform::SignalBus& signalBus,
                                 services::EventTracker& eventTracker,
                                 platform::IKeyValueStore& store)
    : coinKey("coin"), signalBus(signalBus), eventTracker(eventTracker), store(store) {
  // The repair must come first: the credit would otherwise add to the default 150 and overwrite
  // the damaged value before it could be set aside.
  RepairBalance();
  CreditPendingReward(false, "level");
}

// A balance stored as a fraction or as text (an old build, a hand edit, a damaged row) would
// otherwise read as the starting 150 without a word. Its whole-number part is kept as the
// balance when it has one, the value itself is kept aside, and the log says what happened.
void ResourceManager::RepairBalance() {
  const platform::IKeyValueStore::Value* stored = store.Find(coinKey);
  if (!stored || std::holds_alternative<std::int32_t>(*stored)) return;
  std::optional<std::int64_t> whole;
  std::string shown = "a value of another kind";
  if (const float* f = std::get_if<float>(stored)) {
    shown = std::to_string(*f);
    // Clamping first keeps the cast defined for huge floats, and 3e9 still lies beyond 32 bits, so
    // Saturate caps it. 149.7 becomes 149 and 1e12 becomes 2147483647; NaN and infinity leave no
    // whole part.
    if (std::isfinite(*f)) whole = static_cast<std::int64_t>(std::clamp<double>(*f, -3e9, 3e9));
  } else if (const std::string* text = std::get_if<std::string>(stored)) {
    shown = "the text '" + text->substr(0, 40) + "'";
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
    // The entire text must be one integer: "200" gives 200, while "12.5", "200x" or an empty text
    // fall back to kStartCoin.
    if (ec == std::errc() && end == text->data() + text->size()) whole = n;
  }
  const std::int32_t balance = whole ? Saturate(*whole) : kStartCoin;
  platform::log::Error("the coin balance '", coinKey, "' in the store holds ", shown,
                       ", not a whole number; kept as '", DamagedKey, "', the balance is now ",
                       balance);
  // Set aside before Write replaces it under coinKey; the save inside Write covers both entries.
  store.Put(DamagedKey, *stored);
  Write(balance);
}

std::int32_t ResourceManager::GetCoinValue() const {
  return store.GetInt(coinKey, kStartCoin);
}

void ResourceManager::ChangeCoin(std::int32_t coin, bool hasAnimation, const std::string& name) {
  // Only the 32-bit range bounds the result: 20 coins and a change of -50 give -30, so a caller
  // that must not overspend checks the balance beforehand.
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
  // Write is not used here because it saves at once. A process that died between that save and the
  // removal of the pending entry would pay the reward again at the next start.
  store.SetInt(coinKey, balance);
  store.DeleteKey(PendingKey);
  store.Save();
  SendEvent(pending, name);
}

void ResourceManager::SendEvent(std::int32_t coin, const std::string& name) {
  // A change of 0 is reported as spending 0. Negating the lowest 32-bit value gives 2147483648,
  // which does not fit, so it is capped at 2147483647.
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

}  // namespace coins
