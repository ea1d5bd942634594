/*
 * Runs the reward part of the win panel. Init chooses the path: a level passed before hides the
 * reward group and ends there, while a new win starts the counter, the pulses and the delayed
 * credit together. Construct must have run before the credit fires, as that callback uses the
 * resource manager. The tweens ignore time scaling and carry this panel as their target.
 */
#include "play/FirstTimeWinPanel.h"

#include <string>

#include "coins/ResourceManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"
#include "words/SoundManager.h"

namespace play {

void FirstTimeWinPanel::Construct(coins::ResourceManager& resources, words::SoundManager* sound) {
  resourceManager = &resources;
  soundManager = sound;
}

void FirstTimeWinPanel::Init(bool levelPassed) {
  winPanelType = levelPassed ? WinPanelType::LevelPassed : WinPanelType::NewWin;
  if (levelPassed) {
    // Hiding the parent takes the whole group away, and the return below means a replay neither
    // animates nor credits anything.
    if (coin && coin->parent()) coin->parent()->SetActive(false);
    return;
  }
  CoinTextAnimation(startCoin);
}

// Times from the moment the panel opens, all on real time: the counter runs from 0.6 s to
// 2.1 s, the coin and label pulse from 0.8 s, and at 1.0 s the reward stored with the win
// moves into the balance.
void FirstTimeWinPanel::CoinTextAnimation(int endValue) {
  // Shows zero at once, as the counter waits 0.6 s before its first step.
  SetCoinText(0);
  if (coin) Resize(coin->transform(), 0.8f, 1.3f, 0.15f);
  if (coinText) Resize(coinText->transform(), 0.8f, 1.3f, 0.15f);
  platform::Tween::Value(0, endValue, 1.5f, [this](int value) { SetCoinText(value); })
      .SetDelay(0.6f)
      .SetTarget(this)
      .SetUpdate(true);
  platform::Tween::DelayedCall(
      1.0f,
      [this] {
        // The amount comes from the pending reward, not from endValue, which only drives the
        // label.
        resourceManager->CreditPendingReward(true, "level");
        if (soundManager) soundManager->PlayCoin();
      },
      /*unscaled=*/true)
      .SetTarget(this);
}

void FirstTimeWinPanel::Resize(platform::Transform& transformSize, float delay, float scale,
                               float time) {
  // Read before the tween starts, so the last step returns to the true size; a call made mid-pulse
  // would take the enlarged scale as rest. With delay 0.8 and time 0.15, five loops last 0.75 s
  // and the return 0.15 s, ending at 1.7 s.
  const platform::Vec3 rest = transformSize.LocalScale();
  platform::Sequence::Create()
      .AppendInterval(delay)
      .Append(platform::Tween::Scale(transformSize, rest * scale, time).SetLoops(5))
      .Append(platform::Tween::Scale(transformSize, rest, time))
      .SetTarget(this)
      .SetUpdate(true);
}

std::string FirstTimeWinPanel::RewardText(int value) {
  return std::string("+").append(shell::Persian::Number(value));
}

void FirstTimeWinPanel::SetCoinText(int value) {
  if (coinText) coinText->SetText(RewardText(value));
}

}  // namespace play

template class platform::di::Injected<play::FirstTimeWinPanel>;
