#pragma once

#include <cstdint>
#include <memory>

#include "coins/PopupLowMoney.h"
#include "hints/LevelButtonSetting.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/math/Vec.h"
#include "shell/PanelAnimation.h"

namespace coins {
class ResourceManager;
}  // namespace coins
namespace content {
class LevelMapData;
class ILevelRecord;
}  // namespace content
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class GameObject;
class Graphic;
class RoundedRect;
class SignalBus;
}  // namespace platform

namespace hints {

// Offers to skip the level being played. For 120 coins the level counts as passed: the next
// level opens as a win of the newest level would open it, but the skip pays no reward and finds
// no words. The charge, the unlock and the wiped record are stored in one step. There is nothing
// to skip to from the last level, so the control is not offered there.
class SkipPanel : public platform::Component, public platform::di::Injected<SkipPanel> {
 public:
  static constexpr std::int32_t kPrice = 120;
  static constexpr const char* kSpendName = "skip_level";
  static constexpr float kCloseDelay = 0.5f;
  static constexpr float kBackgroundAlpha = 0.4f;

  // Set by the scene material.
  platform::Graphic* validationPanel = nullptr;  // the dimming background; first child: the box
  platform::GameObject* coinButton = nullptr;    // the pay-with-coins option
  platform::GameObject* ad = nullptr;            // the watch-a-video option
  platform::GameObject* control = nullptr;       // the skip control of the level header
  platform::RoundedRect* controlFace = nullptr;  // painted with controlLook
  LevelButtonSetting controlLook;
  // No rewarded-video service ships: a player short of coins is told so instead of being
  // offered a video.
  bool offerVideo = false;

  using Inject = platform::di::Args<platform::SignalBus&, coins::ResourceManager&,
                                    LevelMap::LevelDataHandler&, content::LevelMapData&,
                                    content::ILevelRecord&, coins::PopupLowMoney::Factory&>;
  void Construct(platform::SignalBus& bus, coins::ResourceManager& coins,
                 LevelMap::LevelDataHandler& level, content::LevelMapData& map,
                 content::ILevelRecord& save, coins::PopupLowMoney::Factory& popup);

  bool CoinEnough(std::int32_t coin) const;
  // Wired to the skip control.
  void ShowSkipPanel();
  // Wired to the close control.
  void CloseSkipPanel();
  // Wired to the coin option.
  void SkipLevel();
  // Wired to the video option: there is no video to show.
  void AdClick() {}

  bool IsOpen() const;
  bool Closing() const { return closing; }
  // False on the last level of the list.
  bool Offered() const;

 protected:
  void Start() override;

 private:
  void OnWin();
  void Open(bool withCoins);
  void PassLevel();

  platform::SignalBus* signalBus = nullptr;
  coins::ResourceManager* resourceManager = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
  content::LevelMapData* levelMapData = nullptr;
  content::ILevelRecord* levelSave = nullptr;
  coins::PopupLowMoney::Factory* lowMoney = nullptr;

  std::unique_ptr<shell::PanelAnimation> panelAnimation;
  platform::Vec3 startPanelPosition{};
  bool win = false;
  bool closing = false;
  bool skipped = false;
};

}  // namespace hints

extern template class platform::di::Injected<hints::SkipPanel>;
