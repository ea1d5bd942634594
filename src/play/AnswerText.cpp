/*
 * Puts a word's meaning on its label, directly the first time and with a cross-fade later. Init
 * must run first, because it stores the text that ShowTextComplete shows. Both work on the label's
 * alpha, so the second stops the fade of the first.
 */
#include "play/AnswerText.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace play {

void AnswerText::Init(std::string text) {
  answerText = std::move(text);
  for (platform::Graphic* g : gameObject().GetComponentsInChildren<platform::Graphic>(true))
    platform::Tween::Fade(*g, 1, 0.5f).SetEase(platform::Ease::Linear).SetUpdate(true);
}

void AnswerText::ShowTextComplete() {
  if (!_text) return;
  if (_text->text().empty()) {
    _text->SetText(answerText);
    return;
  }
  platform::Text* label = _text;
  // The fade-in of Init may still be running; two fades on one alpha would fight.
  platform::Tweens::Manager().Kill(label);
  // The text is swapped after 0.3 s, when the label is fully faded out, and is back in full after
  // 0.6 s.
  platform::Sequence::Create()
      .Append(platform::Tween::Fade(*label, 0, 0.3f))
      .AppendCallback([this, label] { label->SetText(answerText); })
      .Append(platform::Tween::Fade(*label, 1, 0.3f))
      .SetTarget(this)
      .SetUpdate(true);
}

}  // namespace play
