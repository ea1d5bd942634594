#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "coins/PopupLowMoney.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace coins {
class ResourceManager;
}  // namespace coins
namespace services {
class EventTracker;
}  // namespace services
namespace words {
class SoundManager;
}  // namespace words
namespace Hint {
class HintManager;
}
namespace platform {
class GameObject;
class Graphic;
class IKeyValueStore;
class SignalBus;
class Text;
}  // namespace platform

namespace hints {

// A legacy hint button: free once while the player's newest level is the one it starts at,
// paid afterwards, and video-marked when the hint manager says so. It sits on the node of its
// Button and answers its presses.
class HintButtonBase : public platform::Component, public platform::di::Injected<HintButtonBase> {
 public:
  // Set by the scene.
  platform::Text* coin = nullptr;                  // the price
  platform::GameObject* coinIconParent = nullptr;  // coin icon and price
  std::int32_t price = 0;
  platform::Graphic* ad = nullptr;  // the video icon
  std::string adName;               // store key: the first use is still free
  std::int32_t levelToActiveTestA = 0;

  using Inject = platform::di::Args<platform::SignalBus&, coins::ResourceManager&,
                                    coins::PopupLowMoney::Factory&, services::EventTracker&,
                                    words::SoundManager*, platform::IKeyValueStore&>;
  void Construct(platform::SignalBus& signalBus, coins::ResourceManager& resourceManager,
                 coins::PopupLowMoney::Factory& factory, services::EventTracker& eventTracker,
                 words::SoundManager* soundManager, platform::IKeyValueStore& store);

  virtual std::string GetHintName() const = 0;
  // Performs the hint; it may call `onComplete` when done.
  virtual void HintUse(std::function<void()> onComplete) = 0;
  virtual bool Condition() = 0;

  void WinGame() { isWin = true; }
  // The manager's word on the video marking, given once when it starts.
  void Init(Hint::HintManager& manager, bool video);
  bool IsFirstTimeUseHint();
  std::int32_t GetPrice() const;
  void Click();

  bool IsVideoMarked() const { return hintByAd; }
  bool VideoIconShowing() const;

 protected:
  void Awake() override;
  // Subclasses that add to the start step run this first.
  void Start() override;
  void OnDestroy() override;

  platform::SignalBus* signalBus = nullptr;
  coins::ResourceManager* resourceManager = nullptr;
  coins::PopupLowMoney::Factory* factory = nullptr;
  services::EventTracker* eventTracker = nullptr;
  words::SoundManager* soundManager = nullptr;  // optional
  Hint::HintManager* hintManager = nullptr;

 private:
  void ShowCoin(bool coinShown);

  platform::IKeyValueStore* store = nullptr;
  bool hintByAd = false;
  bool isWin = false;
  bool firstTime = false;
};

}  // namespace hints

extern template class platform::di::Injected<hints::HintButtonBase>;
