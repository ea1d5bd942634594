#pragma once

#include "hints/HintButtonBase.h"

namespace hints {

// The show-complete-answer hint. Its condition never holds, so its button never acts.
class HintShowAnswerComplete : public HintButtonBase {
 public:
  std::string GetHintName() const override { return "hint_dictionary"; }
  bool Condition() override { return false; }
  void HintUse(std::function<void()> onComplete) override;
};

}  // namespace hints
