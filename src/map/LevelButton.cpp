/*
 * Sets up a level's button on the map and colours the roads that lead to it. Initialize picks the
 * look by type: a locked level gets its picture and no press, while Play and Normal levels report
 * presses through OnClick and fill their roads.
 */
#include "map/LevelButton.h"

#include <string>

#include "map/LevelRoad.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace map {

void LevelRoad::Fill() {
  if (roadImage) roadImage->SetColor(fillColor);
  filled = true;
}

void LevelButton::Initialize(int levelNumber, ButtonType type) {
  this->levelNumber = levelNumber;
  this->type = type;
  switch (type) {
    case ButtonType::Lock:
      if (image) image->SetSprite(levelButtonSetting.lockSprite);
      if (levelNumberText) {
        levelNumberText->SetText("");
        levelNumberText->gameObject().SetActive(false);
      }
      break;
    case ButtonType::Play:
      AttachPress();
      if (levelNumberText) {
        levelNumberText->SetText("");
        levelNumberText->gameObject().SetActive(false);
      }
      if (image) image->SetSprite(levelButtonSetting.playSprite);
      FillRoads();
      break;
    // The image keeps the sprite it already has; only the number is set.
    case ButtonType::Normal:
      if (levelNumberText) {
        levelNumberText->SetText(shell::Persian::Number(levelNumber));
        levelNumberText->gameObject().SetActive(true);
      }
      AttachPress();
      FillRoads();
      break;
  }
}

void LevelButton::FillRoads() {
  for (LevelRoad* road : levelRoads)
    if (road) road->Fill();
}

void LevelButton::AttachPress() {
  // Initialize may run more than once on a button, and the flag keeps a press from being reported
  // twice. The listener reads levelNumber when pressed, so it reports the latest number.
  if (!button || pressAttached) return;
  pressAttached = true;
  button->onClick.AddListener([this] { OnClick.Invoke(levelNumber); });
}

}  // namespace map
