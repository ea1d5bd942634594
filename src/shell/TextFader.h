#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace Animation {

// Reveals a label letter by letter. A "letter" is a grapheme in logical order, so a shaped
// Persian word keeps its joined forms while it appears and a number inside it shows digit by
// digit in reading order.
class TextFader {
 public:
  // Each grapheme rises by 255 / RolloverCharacterSpread a step, one step after the previous.
  static constexpr int RolloverCharacterSpread = 2;
  static constexpr float kStepSeconds = 0.03f;

  // The counters of one reveal, apart from any label, so its steps can be followed exactly.
  struct Steps {
    explicit Steps(std::size_t count) : alphas(count, 0) {}
    // One step; true once every grapheme is fully shown.
    bool Advance();
    std::vector<int> alphas;  // 0..255 per grapheme
    std::size_t current = 0;  // the newest grapheme taking part
    std::size_t shown = 0;    // the first grapheme not yet fully shown
  };

  // Starts the reveal on `text` (replacing one already running there); `onComplete` runs once
  // the last grapheme is fully shown. The reveal runs on the label's node in unscaled time, so
  // it stops when that node does.
  static void FadeIn(platform::Text& text, std::function<void()> onComplete = {});
  // The first space becomes a one-point "{" and a space, for labels that read rich-text size
  // tags; a text that already holds "{", or has no space, comes back unchanged.
  static std::string ModifyString(const std::string& text);
};

// The running reveal of one label.
class TextReveal : public platform::Component {
 public:
  void Restart(std::function<void()> onComplete);

 protected:
  void Update() override;

 private:
  void Push();

  TextFader::Steps steps{0};
  std::function<void()> onComplete;
  float untilStep = 0;
  bool running = false;
};

}  // namespace Animation
