/*
 * Turns a win into changes of progress. OnPlayerWin asks whether the won level is the newest
 * unlocked one, then takes either the last-level path or the normal one, which moves the current
 * number on. The answer is taken before anything is unlocked and handed down as a bool, so the
 * later steps agree on the kind of win. First-win coins are only added as pending here, and
 * Dispose asks for what is still pending to be credited.
 */
#include "play/WinHandler.h"

#include <cstdint>
#include <memory>

#include "coins/ResourceManager.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "events/MenuLevelMapSceneSetting.h"
#include "events/PlayEvents.h"
#include "events/SceneNames.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "play/FirstTimeWinPanel.h"
#include "play/WinPanelActivator.h"
#include "services/analytics/EventTracker.h"

namespace play {

WinHandler::WinHandler(content::LevelMapData& mapData, LevelMap::LevelDataHandler& handler,
                       platform::SignalBus& bus, WinPanelActivator& activator,
                       platform::SceneManager& scenes, services::EventTracker& tracker,
                       coins::ResourceManager& coins)
    : levelMapData(&mapData),
      levelDataHandler(&handler),
      signalBus(&bus),
      winPanelActivator(&activator),
      sceneLoader(&scenes),
      eventTracker(&tracker),
      resourceManager(&coins) {}

// Runs inside the delivery of the SubmitSuccess that filled the last row.
void WinHandler::OnPlayerWin() {
  const bool isLastUnlockLevel = IsLastUnlockLevel();
  if (levelDataHandler->Data().IsLastLevel) {
    CreatLastLevelWinPanel(isLastUnlockLevel);
    return;
  }
  CreatWinPanel(isLastUnlockLevel);
  // Fired after the level number has moved, so a listener that reads the level data finds the next
  // level there, not the one just won.
  FireWinSignal();
}

bool WinHandler::IsLastUnlockLevel() const {
  // Widened to a signed 64-bit value so that the comparison does not mix signed and unsigned
  // numbers.
  return static_cast<std::int64_t>(levelMapData->LastLevelUnlocked()) ==
         levelDataHandler->Data().LevelNumber;
}

void WinHandler::CreatWinPanel(bool isLastUnlockLevel) {
  // If level 12 is the newest and is won, 12 is reported, the next level opens and the reward is
  // stored. Winning level 5 again skips all three steps. LevelUp has to run before IncreaseLevel,
  // or it would report the number of the level after the won one.
  if (isLastUnlockLevel) {
    eventTracker->LevelUp(levelDataHandler->Data().LevelNumber);
    levelMapData->UnlockNextLevel();
    RewardFirstWin();
  }
  IncreaseLevel(isLastUnlockLevel ? WinPanelType::NewWin : WinPanelType::LevelPassed);
}

void WinHandler::IncreaseLevel(WinPanelType panelType) {
  // The panel prepares itself during this call, while the number still names the won level; it
  // opens kPanelDelay later, when the data already names the next one.
  winPanelActivator->ActiveWinPanel(panelType, kPanelDelay);
  levelDataHandler->SetLevelNumber(levelDataHandler->Data().LevelNumber + 1);
  // Read after SetLevelNumber, so the number and season selected on the map both come from the
  // updated data.
  const auto& next = levelDataHandler->Data();
  levelMapData->ChangeSelectedLevel(static_cast<std::uint32_t>(next.LevelNumber),
                                    static_cast<std::uint32_t>(next.SeasonNumber));
}

// The last level keeps its number, so next level and retry both replay it.
void WinHandler::CreatLastLevelWinPanel(bool isLastUnlockLevel) {
  winPanelActivator->ActiveWinPanel(
      isLastUnlockLevel ? WinPanelType::NewWin : WinPanelType::LevelPassed, kPanelDelay);
  if (isLastUnlockLevel) {
    levelMapData->UnlockNextLevel();
    RewardFirstWin();
  }
}

void WinHandler::RewardFirstWin() {
  resourceManager->AddPendingReward(FirstTimeWinPanel::startCoin);
}

void WinHandler::FireWinSignal() {
  signalBus->Fire<GameEvents::WinLevel>();
}

void WinHandler::UnlockNextLevel() {
  levelMapData->UnlockNextLevel();
}

void WinHandler::Dispose() {
  resourceManager->CreditPendingReward(false, "level");
}

void WinHandler::BackToMenu() {
  // The setting is bound in the container passed to the callback, which is how the request to open
  // the season list reaches the menu scene.
  sceneLoader->LoadScene(events::SceneNames::kMainMenu, [](platform::di::Container& c) {
    auto setting = std::make_shared<events::MenuLevelMapSceneSetting>();
    setting->OpenSeasonList = true;
    c.BindInstance<events::MenuLevelMapSceneSetting>(setting);
  });
}

}  // namespace play
