#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Input;
class Text;

// A one-line text field: a tap focuses it, typed text goes in, backspace takes the last character
// off and enter ends the edit. Shows its placeholder while empty.
class InputField : public Component, public IPointerClickHandler, public di::IInjectable {
 public:
  void InjectDependencies(di::Container& container) override;
  void SetTextComponent(Text* text) {
    label_ = text;
    Refresh();
  }
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  std::string placeholder;
  std::size_t characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
  bool focused() const { return focused_; }
  void SetFocused(bool focused) {
    focused_ = focused;
    Refresh();
  }

  UiEvent<const std::string&> onEndEdit;

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void Update() override;

 private:
  void Refresh();
  Input* input_ = nullptr;
  Text* label_ = nullptr;
  std::string text_;
  bool focused_ = false;
};

}  // namespace platform
