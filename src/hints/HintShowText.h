#pragma once

#include "hints/HintButtonBase.h"
#include "platform/math/Vec.h"

namespace content {
class IAnswerRows;
class ILevelDataHandler;
class ILevelRecord;
}  // namespace content
namespace platform {
class Button;
}

namespace hints {

// The show-text hint: announces itself with a sound and ShowText, and turns itself off for the
// rest of the level once every answer row is found or shows its text.
class HintShowText : public platform::di::Injected<HintShowText, HintButtonBase> {
 public:
  // Set by the scene. The buttons are drawn, not pictures, so the locked looks of the background
  // and of the coin icon are colours.
  platform::Graphic* buttonBackground = nullptr;
  platform::Graphic* bulbImage = nullptr;
  platform::GameObject* coinImage = nullptr;  // every graphic below it takes the coin's look
  platform::Button* hintButton = nullptr;
  platform::Text* text = nullptr;
  platform::Color lockedBackgroundColor;
  platform::Color disabledColor;      // bulb and text
  platform::Color disabledCoinColor;  // coin icon

  using Inject = platform::di::Args<const content::ILevelDataHandler&, content::IAnswerRows&,
                                    content::ILevelRecord&>;
  void Construct(const content::ILevelDataHandler& level, content::IAnswerRows& rows,
                 content::ILevelRecord& save);

  std::string GetHintName() const override { return "hint_segments"; }
  bool Condition() override;
  void HintUse(std::function<void()> onComplete) override;

  void CheckHintStatus();
  void DisableButton();
  bool IsDisabled() const { return disabled; }

 protected:
  void Start() override;

 private:
  const content::ILevelDataHandler* gameDataHandler = nullptr;
  content::IAnswerRows* spawner = nullptr;
  content::ILevelRecord* levelSave = nullptr;
  bool disabled = false;
};

}  // namespace hints

extern template class platform::di::Injected<hints::HintShowText, hints::HintButtonBase>;
