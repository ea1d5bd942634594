#pragma once

#include <cstdint>
#include <memory>

#include "events/HintEvents.h"
#include "platform/core/Component.h"
#include "shell/PanelAnimation.h"

namespace coins {
class ResourceManager;
}  // namespace coins
namespace services {
class EventTracker;
}  // namespace services
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class GameObject;
class Graphic;
class SignalBus;
}  // namespace platform

namespace hints {

// The modal of the show-part-of-text hint, open while the player picks a letter tile: it closes
// when a tile is picked, or with its close control, which gives the hint up.
class HintPanel : public platform::Component {
 public:
  static constexpr float kFadeDuration = 0.5f;

  // Set by the template.
  platform::Graphic* panel = nullptr;  // the dimming background
  platform::GameObject* modalTransform = nullptr;

  // Opens the panel.
  void Init(platform::SignalBus& signalBus, coins::ResourceManager& resourceManager,
            std::int32_t coin, services::EventTracker* eventTracker,
            LevelMap::LevelDataHandler* levelDataHandler);
  void OnShowPartOfTextComplete(const GameEvents::ShowPartOfText& s);
  // Wired to the close control.
  void Cancel();
  void DisablePanel();

  std::int32_t Coin() const { return coin; }

 protected:
  void OnDestroy() override;

 private:
  platform::SignalBus* signalBus = nullptr;
  // What the creator hands over with the use; the panel itself needs only the bus.
  coins::ResourceManager* resourceManager = nullptr;
  std::int32_t coin = 0;
  services::EventTracker* eventTracker = nullptr;
  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
  std::unique_ptr<shell::PanelAnimation> panelAnimation;
  bool closing = false;
};

}  // namespace hints
