#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/math/Vec.h"

namespace platform {
class Canvas;
class Input;
class RectTransform;
}  // namespace platform

namespace LineUI {
class LineUI;
}

namespace board {

// The line through the selected tiles that runs on to the pressed pointer; a word spelt on the
// keyboard ends on its last tile, as under a finger resting there. Its points are in the local
// space of `parent`, which the board shares. The last point is always the trailing one.
class LineConnector : public platform::Component, public platform::di::Injected<LineConnector> {
 public:
  // Set by the scene.
  LineUI::LineUI* drawLine = nullptr;
  platform::RectTransform* parent = nullptr;
  platform::Canvas* canvas = nullptr;

  using Inject = platform::di::Args<platform::Input*>;
  void Construct(platform::Input* source) { input = source; }

  void SetVertex(platform::Vec2 position);
  void RemoveLastVertex();
  void RemoveLine();
  void UpdateLine();
  void ReplaceVertex(platform::Vec2 position);
  platform::Vec2 GetMousePosition() const;

  const std::vector<platform::Vec2>& Points() const { return *vertex; }
  void SetInput(platform::Input* source) { input = source; }

 protected:
  // After the frame's input, pointer or keys, has moved the selection.
  void LateUpdate() override { UpdateLine(); }

 private:
  void Hand();
  // Where the line ends past its last tile.
  platform::Vec2 TrailingPoint() const;

  std::shared_ptr<std::vector<platform::Vec2>> vertex =
      std::make_shared<std::vector<platform::Vec2>>();
  platform::Input* input = nullptr;
};

}  // namespace board

extern template class platform::di::Injected<board::LineConnector>;
