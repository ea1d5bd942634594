#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace platform {
class Graphic;
class Image;
}  // namespace platform

namespace play {

// One letter cell of an answer row. Its picture stays empty until a word or a hint reveals it;
// the reveal animations wait `index` x 0.1 s so a row fills from left to right.
class AnswerSymbol : public platform::Component {
 public:
  static constexpr float kStagger = 0.1f;

  // Set by the cell template.
  platform::Image* image = nullptr;
  platform::Graphic* background = nullptr;

  void SetSprite(platform::SpritePtr sprite);
  bool IsCompleted() const { return isCompleted; }
  bool HasPicture() const;
  virtual void FadeImage(float fade, float duration);
  void ChangeScale(float scale, float duration);
  platform::Image* GetImage() const { return image; }
  void SetIndex(int symbolIndex) { index = symbolIndex; }
  int Index() const { return index; }
  // The letter the cell shows, once revealed.
  const std::string& Letter() const { return letter; }
  void SetLetter(std::string text) { letter = std::move(text); }

 private:
  bool isCompleted = false;
  int index = 0;
  std::string letter;
};

}  // namespace play
