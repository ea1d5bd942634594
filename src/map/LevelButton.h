#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiEvent.h"

namespace map {
class LevelRoad;
}  // namespace map
namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace LevelMap {
// The two pictures of a map button: not open yet and the level to play now.
struct LevelButtonSetting {
  platform::SpritePtr lockSprite;
  platform::SpritePtr playSprite;
};
}  // namespace LevelMap

namespace map {

// One level on the season map.
class LevelButton : public platform::Component {
 public:
  enum class ButtonType { Normal = 0, Lock = 1, Play = 2 };

  LevelMap::LevelButtonSetting levelButtonSetting;
  platform::Text* levelNumberText = nullptr;
  platform::Button* button = nullptr;
  platform::Image* image = nullptr;
  std::vector<LevelRoad*> levelRoads;
  platform::UiEvent<int> OnClick;

  void Initialize(int levelNumber, ButtonType type);
  int GetLevelNumber() const { return levelNumber; }
  ButtonType Type() const { return type; }

 private:
  void FillRoads();
  void AttachPress();

  int levelNumber = 0;
  ButtonType type = ButtonType::Normal;
  bool pressAttached = false;
};

}  // namespace map
