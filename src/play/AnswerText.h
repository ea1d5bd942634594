#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace play {

// The Persian meaning under an answer row. It fades in when made; a later change of its text
// fades the label out and back in, so a translation hint's label acknowledges the found word.
class AnswerText : public platform::Component {
 public:
  // Set by the label template.
  platform::Text* _text = nullptr;

  void Init(std::string text);
  void ShowTextComplete();
  const std::string& AnswerTextValue() const { return answerText; }

 private:
  std::string answerText;
};

}  // namespace play
