/*
 * Runs a legacy hint button: its removal below a start level, its one free use, its video mark and
 * its low-coins popup. Start needs the injected services, and Init later sets the video mark and
 * picks which icon shows. Click tries the cases in a fixed order, with the free use first, so the
 * video mark and the coin balance cannot block it.
 */
#include "hints/HintButtonBase.h"

#include <string>

#include "coins/ResourceManager.h"
#include "content/LevelMapData.h"
#include "events/PlayEvents.h"
#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "services/analytics/EventTracker.h"
#include "shell/PersianNumbers.h"
#include "words/SoundManager.h"

namespace hints {

void HintButtonBase::Construct(platform::SignalBus& bus, coins::ResourceManager& coins,
                               coins::PopupLowMoney::Factory& popups,
                               services::EventTracker& tracker, words::SoundManager* sounds,
                               platform::IKeyValueStore& values) {
  signalBus = &bus;
  resourceManager = &coins;
  factory = &popups;
  eventTracker = &tracker;
  soundManager = sounds;
  store = &values;
}

void HintButtonBase::Awake() {
  if (auto* button = gameObject().GetComponent<platform::Button>())
    button->onClick.AddListener([self = platform::WeakRef<HintButtonBase>(this)] {
      if (self) self->Click();
    });
}

void HintButtonBase::Start() {
  if (coin) coin->SetText(shell::Persian::Number(price));
  // Winning sets isWin, after which Click ignores presses. OnDestroy ends the subscription.
  if (signalBus) signalBus->Subscribe<GameEvents::WinLevel, &HintButtonBase::WinGame>(this);
  // With a start level of 10, a newest level of 9 removes the button, 10 allows the free use, and
  // 11 ends it.
  if (static_cast<std::int64_t>(content::LevelMapData::GetLastLevel()) < levelToActiveTestA)
    gameObject().Destroy();
}

void HintButtonBase::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

void HintButtonBase::Init(Hint::HintManager& manager, bool video) {
  hintManager = &manager;
  hintByAd = video;
  // The coin side also shows on a video-marked button while its free use remains.
  ShowCoin(!video || IsFirstTimeUseHint());
}

void HintButtonBase::ShowCoin(bool coinShown) {
  if (coinIconParent) coinIconParent->SetActive(coinShown);
  if (ad) ad->gameObject().SetActive(!coinShown);
}

bool HintButtonBase::VideoIconShowing() const {
  return ad && ad->gameObject().activeSelf();
}

// Past its start level the flag is not read again, so `firstTime` keeps what it last said.
bool HintButtonBase::IsFirstTimeUseHint() {
  if (levelToActiveTestA < static_cast<std::int64_t>(content::LevelMapData::GetLastLevel()))
    return false;
  // A key never written reads as true, so a new player has the free use.
  firstTime = store->GetBool(adName, true);
  return firstTime;
}

std::int32_t HintButtonBase::GetPrice() const {
  // The condition groups as (hintByAd || firstTime), so either one makes the price 0.
  return hintByAd || firstTime ? 0 : price;
}

void HintButtonBase::Click() {
  if (isWin || !Condition()) return;
  if (IsFirstTimeUseHint()) {
    // The flag is saved before the hint runs, so a process ending midway cannot give the free use
    // twice.
    store->SetBool(adName, false);
    store->Save();
    HintUse([] {});
    return;
  }
  // No rewarded video can be shown, so a marked button waits.
  if (VideoIconShowing()) return;
  if (resourceManager->GetCoinValue() < GetPrice()) {
    factory->Create(nullptr, events::Texts::Get(events::Texts::Key::LowCoinsContinue));
    return;
  }
  // A paid use with enough coins is not offered: nothing is used and nothing is charged.
}

}  // namespace hints

template class platform::di::Injected<hints::HintButtonBase>;
