#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace platform {

// The pointer and keys as the game sees them this frame. A backend (SDL events, or the script
// driver when headless) feeds it between frames; game code only queries. Positions are viewport
// pixels from the top-left corner, y down.
class Input {
 public:
  // Keys that move through lists on a desktop.
  enum class Key { PageUp, PageDown, Home, End, Count };
  // A key that plays the board: a letter ('A' to 'Z'), or one of the three editing keys.
  struct Stroke {
    enum Kind { Letter, Backspace, Enter, Space } kind = Letter;
    char letter = 0;
    bool operator==(const Stroke&) const = default;
  };

  Vec2 PointerPosition() const { return pointer_; }
  bool IsPointerPressed() const { return pressed_; }
  bool PointerPressedThisFrame() const { return pressedThisFrame_; }
  bool PrimaryPointerReleasedThisFrame() const { return releasedThisFrame_; }
  // Pressed at some moment of this frame: still held, or released in it. A move and the release
  // that ends it can arrive in the same frame.
  bool PointerHeldThisFrame() const { return pressed_ || releasedThisFrame_; }
  // Where this frame's release happened; a mouse may hover on before the frame runs.
  Vec2 ReleasePosition() const { return release_; }
  bool BackPressedThisFrame() const { return backThisFrame_; }
  // A mouse reports hover motion; a touch screen does not.
  bool PointerIsHovering() const { return !pressed_; }
  // Text typed this frame (UTF-8) and the editing keys, for the focused text field.
  const std::string& TypedText() const { return typed_; }
  bool BackspacePressedThisFrame() const { return backspace_; }
  bool SubmitPressedThisFrame() const { return submit_; }
  bool KeyPressedThisFrame(Key key) const { return keys_[static_cast<int>(key)]; }
  // The board's keys pressed this frame, in the order they were pressed.
  const std::vector<Stroke>& StrokesThisFrame() const { return strokes_; }
  // Wheel notches turned this frame; y > 0 is away from the user (towards what lies above).
  Vec2 WheelDelta() const { return wheel_; }

  // Backend side.
  void BeginFrame() {
    pressedThisFrame_ = releasedThisFrame_ = backThisFrame_ = false;
    backspace_ = submit_ = false;
    typed_.clear();
    for (bool& key : keys_) key = false;
    strokes_.clear();
    wheel_ = {};
  }
  void KeyPressed(Key key) { keys_[static_cast<int>(key)] = true; }
  void Stroked(Stroke stroke) { strokes_.push_back(stroke); }
  void WheelScrolled(Vec2 notches) { wheel_ += notches; }
  void TextEntered(std::string_view text) { typed_ += text; }
  void BackspacePressed() { backspace_ = true; }
  void SubmitPressed() { submit_ = true; }
  void PointerMoved(Vec2 position) { pointer_ = position; }
  void PointerDown(Vec2 position) {
    pointer_ = position;
    pressed_ = true;
    pressedThisFrame_ = true;
  }
  void PointerUp(Vec2 position) {
    pointer_ = position;
    if (pressed_) {
      releasedThisFrame_ = true;
      release_ = position;
    }
    pressed_ = false;
  }
  void BackPressed() { backThisFrame_ = true; }
  // Something on top took the back key: the screen beneath does not see it.
  void TakeBack() { backThisFrame_ = false; }

 private:
  Vec2 pointer_{-1, -1};
  Vec2 release_{-1, -1};
  bool pressed_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool backThisFrame_ = false;
  bool backspace_ = false;
  bool submit_ = false;
  std::string typed_;
  bool keys_[static_cast<int>(Key::Count)] = {};
  std::vector<Stroke> strokes_;
  Vec2 wheel_{};
};

}  // namespace platform
