/*
 * Holds the edited text and mirrors it into a label, with a caret while focused. A click gives
 * focus; Update then collects the frame's input and passes the result through SetText, which
 * cleans, limits and redraws it.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"

namespace platform {

void InputField::InjectDependencies(di::Container& container) {
  input_ = &container.Resolve<Input>();
}

void InputField::SetText(std::string text) {
  text_ = Utf8Sanitize(text);
  if (characterLimit > 0) {
    // Cut as decoded characters, because cutting bytes could split a multi-byte one.
    std::u32string chars = Utf8Decode(text_);
    if (chars.size() > characterLimit) chars.resize(characterLimit);
    text_ = Utf8Encode(chars);
  }
  Refresh();
}

void InputField::OnPointerClick(const PointerEventData&) {
  SetFocused(true);
}

void InputField::Update() {
  if (!focused_ || !input_) return;
  bool changed = false;
  std::string next = text_;
  if (!input_->TypedText().empty()) {
    next += input_->TypedText();
    changed = true;
  }
  // Runs after the typed text is appended, so a backspace in the same frame removes the newest
  // character.
  if (input_->BackspacePressedThisFrame() && !next.empty()) {
    std::u32string chars = Utf8Decode(next);
    chars.pop_back();
    next = Utf8Encode(chars);
    changed = true;
  }
  if (changed) SetText(std::move(next));
  if (input_->SubmitPressedThisFrame()) {
    // Focus goes first, so listeners see an unfocused field, and the text already includes this
    // frame's typing.
    SetFocused(false);
    onEndEdit.Invoke(text_);
  }
}

void InputField::Refresh() {
  if (!label_) return;
  label_->SetText(text_.empty() && !focused_ ? placeholder : text_ + (focused_ ? "|" : ""));
}

}  // namespace platform
