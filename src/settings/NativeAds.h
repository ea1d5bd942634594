#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "shell/PanelAnimation.h"

namespace platform {
class Graphic;
class Image;
}  // namespace platform

// No advertisement network ships with the game, so these banner slots never show anything; the
// templates keep them empty and sized to nothing.

namespace settings {

// The exit question's banner slot.
class NativeBannerAdLoader : public platform::Component {
 public:
  static constexpr const char* zoneID = "BackAndExit";
  platform::Image* rawImage = nullptr;
  std::string adNane;
};

// The level screen's banner: gone on the first two levels; later its icon stays hidden, so the
// banner it would open is never offered.
class NativeAdPanelCreator : public platform::Component,
                             public platform::di::Injected<NativeAdPanelCreator> {
 public:
  static constexpr int kFirstLevelWithBanner = 3;

  // Set by the template.
  platform::GameObject* icon = nullptr;
  platform::GameObject* panel = nullptr;
  platform::Graphic* backPanel = nullptr;

  using Inject = platform::di::Args<platform::di::Id<"LevelNumber", const int*>>;
  void Construct(const int* number) {
    if (number) levelNumber = *number;
  }
  void ClickOnBanner();
  void ClickOnClose();

 protected:
  void Start() override;

 private:
  int levelNumber = 0;
  std::unique_ptr<shell::PanelAnimation> panelAnimation;
};

}  // namespace settings

extern template class platform::di::Injected<settings::NativeAdPanelCreator>;
