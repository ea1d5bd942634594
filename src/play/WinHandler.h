#pragma once

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "play/WinTypePanel.h"

namespace coins {
class ResourceManager;
}  // namespace coins
namespace content {
class LevelMapData;
}  // namespace content
namespace play {
class WinPanelActivator;
}  // namespace play
namespace services {
class EventTracker;
}  // namespace services
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class SceneManager;
class SignalBus;
namespace di {
class Container;
}
}  // namespace platform

namespace play {

// What winning a level changes: the next level opens if this was the newest one, with its
// first-win reward stored as pending in the same step; the current level number moves on, the
// win is announced and the win panel opens 1.5 s later to count the reward in. A reward the
// panel did not get to is credited when the scene ends.
class WinHandler : public platform::di::IDisposable {
 public:
  static constexpr float kPanelDelay = 1.5f;

  WinHandler(content::LevelMapData& levelMapData, LevelMap::LevelDataHandler& levelDataHandler,
             platform::SignalBus& signalBus, WinPanelActivator& winPanelActivator,
             platform::SceneManager& sceneLoader, services::EventTracker& eventTracker,
             coins::ResourceManager& resourceManager);
  using Inject =
      platform::di::Args<content::LevelMapData&, LevelMap::LevelDataHandler&, platform::SignalBus&,
                         WinPanelActivator&, platform::SceneManager&, services::EventTracker&,
                         coins::ResourceManager&>;

  void OnPlayerWin();
  bool IsLastUnlockLevel() const;
  void CreatWinPanel(bool isLastUnlockLevel);
  void IncreaseLevel(WinPanelType panelType);
  void CreatLastLevelWinPanel(bool isLastUnlockLevel);
  void FireWinSignal();
  void UnlockNextLevel();
  void BackToMenu();
  void Dispose() override;

 private:
  void RewardFirstWin();

  content::LevelMapData* levelMapData;
  LevelMap::LevelDataHandler* levelDataHandler;
  platform::SignalBus* signalBus;
  WinPanelActivator* winPanelActivator;
  platform::SceneManager* sceneLoader;
  services::EventTracker* eventTracker;
  coins::ResourceManager* resourceManager;
};

}  // namespace play
