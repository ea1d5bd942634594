/*
 * Adds frame time to a total kept in the preferences. Init must come first, since it builds the
 * key that loading, saving and the win reset use.
 */
#include "play/LevelTimer.h"

#include "events/PlayEvents.h"
#include "platform/core/Time.h"
#include "platform/engine/Prefs.h"
#include "platform/signals/SignalBus.h"

namespace play {

LevelTimer::LevelTimer(platform::SignalBus& signalBus) {
  signalBus.Subscribe<GameEvents::WinLevel, &LevelTimer::OnWin>(this);
}

void LevelTimer::Init(int levelNumber, const std::string& levelType) {
  key = "timer" + levelType + std::to_string(levelNumber);
  LoadData();
}

void LevelTimer::LoadData() {
  startTime = platform::Prefs::Store().GetFloat(key, 0.0f);
}

void LevelTimer::Tick() {
  time += platform::Time::DeltaTime();
}

// After the win the stored time stays 0, or the next replay would report this visit as well.
void LevelTimer::SaveTimer() {
  auto& store = platform::Prefs::Store();
  store.SetFloat(key, won ? 0.0f : time + startTime);
  store.Save();
  // The elapsed part is now in the stored total, so it is zeroed before reloading: 30 stored plus
  // 12 played becomes 42 and 0, not 42 and 12.
  time = 0;
  LoadData();
}

void LevelTimer::OnApplicationFocus(bool focus) {
  if (focus)
    LoadData();
  else
    SaveTimer();
}

void LevelTimer::OnWin() {
  won = true;
  auto& store = platform::Prefs::Store();
  store.SetFloat(key, 0.0f);
  store.Save();
}

}  // namespace play
