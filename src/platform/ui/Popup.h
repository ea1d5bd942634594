#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Canvas;
class Scene;

// Anything opened over the screen: a page, a panel, a popup. Each draws on a canvas of its own,
// raised when it opens above every other one open, so the newest is always on top; the back key
// goes to that one alone, and only with none open does the screen beneath see it.
class Popup : public Component {
 public:
  // What the back key does to it. None: the key is taken and nothing happens (a prompt that
  // cannot be dismissed).
  std::function<void()> onBack;
  // Whether it is on its way out (a closing animation); it then no longer counts as open.
  std::function<bool()> closing;

  virtual void Back();
  bool IsOpen() const;
  // Raised above the other popups open when it opened.
  Canvas* canvas() const { return canvas_; }
  std::uint64_t OpenedAt() const { return openedAt_; }

  // The open popups of the given scenes, bottom first (drawn first).
  static std::vector<Popup*> OpenIn(const std::vector<const Scene*>& scenes);
  static Popup* TopIn(const std::vector<const Scene*>& scenes);
  // Whether any popup of any scene is open (what lies over a board).
  static bool AnyOpen();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Canvas* canvas_ = nullptr;
  int restingOrder_ = 0;
  std::uint64_t openedAt_ = 0;
};

}  // namespace platform
