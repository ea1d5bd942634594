#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "shell/LifecycleInterfaces.h"

namespace platform {
class SignalBus;
}

namespace play {

// Play time of one level across visits, for the level-end report. It counts game time, so a
// stopped clock stops it; the stored part is only written when the application loses focus,
// and goes back to 0 when the level is won, to stay 0 for the rest of the visit.
class LevelTimer : public platform::di::ITickable,
                   public shell::IApplicationFocus,
                   public shell::IApplicationQuit,
                   public shell::IDisposeAfterChangeScene {
 public:
  // Listens for the win from the start.
  explicit LevelTimer(platform::SignalBus& signalBus);
  using Inject = platform::di::Args<platform::SignalBus&>;
  // The key reads "timer" + levelType + levelNumber, e.g. timermain12.
  void Init(int levelNumber, const std::string& levelType);
  void LoadData();

  void Tick() override;
  void IncreaseTime() { Tick(); }
  void SaveTimer();
  float GetData() const { return time + startTime; }

  void OnApplicationFocus(bool focus) override;
  // Never dispatched: the lifecycle registry puts the timer in the focus list only.
  void OnApplicationQuit() override { SaveTimer(); }

  const std::string& Key() const { return key; }

  float startTime = 0;  // stored by earlier visits
  float time = 0;       // since the last load or save of startTime

 private:
  void OnWin();

  std::string key;
  bool won = false;
};

}  // namespace play
