#include "hints/SkipPanel.h"

#include <cstdint>

#include "coins/ResourceManager.h"
#include "content/ILevelRecord.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "events/PlayEvents.h"
#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RoundedRect.h"

namespace hints {

namespace {

platform::GameObject* Box(platform::Graphic* background) {
  if (!background || background->gameObject().ChildCount() == 0) return nullptr;
  return background->gameObject().Child(0);
}

void SetInteractable(platform::GameObject* node, bool interactable) {
  if (!node) return;
  if (auto* button = node->GetComponent<platform::Button>()) button->SetInteractable(interactable);
}

}  // namespace

void SkipPanel::Construct(platform::SignalBus& bus, coins::ResourceManager& coins,
                          LevelMap::LevelDataHandler& level, content::LevelMapData& map,
                          content::ILevelRecord& save, coins::PopupLowMoney::Factory& popup) {
  signalBus = &bus;
  resourceManager = &coins;
  levelDataHandler = &level;
  levelMapData = &map;
  levelSave = &save;
  lowMoney = &popup;
}

void SkipPanel::Start() {
  signalBus->Subscribe<GameEvents::WinLevel, &SkipPanel::OnWin>(this);
  if (platform::GameObject* box = Box(validationPanel))
    panelAnimation = std::make_unique<shell::PanelAnimation>(*box, *validationPanel);
  if (control) control->SetActive(Offered());
  if (controlFace) controlLook.playSprite.PaintOn(*controlFace);
}

void SkipPanel::OnWin() {
  win = true;
  if (controlFace) controlLook.lockSprite.PaintOn(*controlFace);
  SetInteractable(control, false);
}

bool SkipPanel::CoinEnough(std::int32_t coin) const {
  return resourceManager->GetCoinValue() >= coin;
}

// Only the newest level: an older one is already won, and "next" moves on from it for free.
bool SkipPanel::Offered() const {
  const auto level = levelDataHandler->Data();
  return !level.IsLastLevel &&
         static_cast<std::int64_t>(levelMapData->LastLevelUnlocked()) == level.LevelNumber;
}

bool SkipPanel::IsOpen() const {
  return validationPanel && validationPanel->gameObject().activeSelf();
}

// The low-coin popup says what the word hints say when they cannot be paid for: one message
// for every purchase the balance does not cover, and no panel whose only offer is refused.
void SkipPanel::ShowSkipPanel() {
  if (win || skipped || !Offered() || IsOpen()) return;
  if (CoinEnough(kPrice))
    Open(true);
  else if (offerVideo)
    Open(false);
  else
    lowMoney->Create(nullptr, events::Texts::Get(events::Texts::Key::LowCoinsContinue));
}

void SkipPanel::Open(bool withCoins) {
  if (!validationPanel || !panelAnimation) return;
  if (coinButton) coinButton->SetActive(withCoins);
  if (ad) ad->SetActive(!withCoins);
  validationPanel->gameObject().SetActive(true);
  startPanelPosition = Box(validationPanel)->transform().Position();
  panelAnimation->StartAnimation();
}

void SkipPanel::CloseSkipPanel() {
  if (!IsOpen() || closing || skipped) return;
  closing = true;
  panelAnimation->EndAnimation({});
  platform::Tween::DelayedCall(
      kCloseDelay,
      [this] {
        closing = false;
        validationPanel->gameObject().SetActive(false);
        Box(validationPanel)->transform().SetPosition(startPanelPosition);
        validationPanel->SetAlpha(kBackgroundAlpha);
      },
      /*unscaled=*/true)
      .SetTarget(this);
}

// A kill at any moment finds the charge, the unlock and the wiped record all stored or none.
void SkipPanel::SkipLevel() {
  if (win || skipped || closing || !IsOpen() || !Offered() || !CoinEnough(kPrice)) return;
  skipped = true;
  SetInteractable(coinButton, false);
  {
    auto step = levelSave->BeginStep();
    PassLevel();
    levelSave->Wipe();
    resourceManager->ChangeCoin(-kPrice, false, kSpendName);
  }
  levelDataHandler->LoadLevel();
}

// As a win moves on: the newest level unlocks the next one, an older level only moves the
// selection. The selection is saved here too, so a kill cannot leave the player in front of the
// level they paid to leave.
void SkipPanel::PassLevel() {
  const int level = levelDataHandler->Data().LevelNumber;
  const bool newest = static_cast<std::int64_t>(levelMapData->LastLevelUnlocked()) == level;
  levelDataHandler->SetLevelNumber(level + 1);
  const auto next = levelDataHandler->Data();
  levelMapData->ChangeSelectedLevel(static_cast<std::uint32_t>(next.LevelNumber),
                                    static_cast<std::uint32_t>(next.SeasonNumber));
  if (newest)
    levelMapData->UnlockNextLevel();
  else
    levelMapData->Save();
}

}  // namespace hints

template class platform::di::Injected<hints::SkipPanel>;
