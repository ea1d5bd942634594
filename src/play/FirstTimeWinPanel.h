#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "play/WinTypePanel.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform
namespace coins {
class ResourceManager;
}  // namespace coins
namespace words {
class SoundManager;
}  // namespace words

namespace play {

// The coin reward of a first-time win: a label counting up to the reward, a pulsing coin and the
// credit to the balance. A replay hides the whole reward group.
class FirstTimeWinPanel : public WinTypePanel, public platform::di::Injected<FirstTimeWinPanel> {
 public:
  static constexpr int startCoin = 10;
  // "+N" in Persian digits.
  static std::string RewardText(int value);

  // Set by the scene. The coin's parent holds the whole reward group.
  platform::Text* coinText = nullptr;
  platform::GameObject* coin = nullptr;

  void Construct(coins::ResourceManager& resourceManager, words::SoundManager* soundManager);
  using Inject = platform::di::Args<coins::ResourceManager&, words::SoundManager*>;

  void Init(bool levelPassed);
  void CoinTextAnimation(int endValue);
  void Resize(platform::Transform& transformSize, float delay, float scale, float time);

 private:
  void SetCoinText(int value);

  coins::ResourceManager* resourceManager = nullptr;
  words::SoundManager* soundManager = nullptr;
};

}  // namespace play

extern template class platform::di::Injected<play::FirstTimeWinPanel>;
