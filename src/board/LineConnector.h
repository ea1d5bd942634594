#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"
#include "platform/math/Vec.h"

namespace platform {
class Canvas;
class Input;
class RectTransform;
}  // namespace platform

namespace LineUI {
class LineUI;
}

// The line through the selected tiles that runs on to the pointer. Its points are in the local
// space of `parent`, which the board shares.
class LineConnector : public platform::Component, public platform::di::IInjectable {
 public:
  // Set by the scene.
  LineUI::LineUI* drawLine = nullptr;
  platform::RectTransform* parent = nullptr;
  platform::Canvas* canvas = nullptr;

  void InjectDependencies(platform::di::Container& container) override;

  void SetVertex(platform::Vec2 position);
  void RemoveLastVertex();
  void RemoveLine();
  void UpdateLine();
  void ReplaceVertex(platform::Vec2 position);
  platform::Vec2 GetMousePosition() const;

  const std::vector<platform::Vec2>& Points() const { return *vertex; }
  void SetInput(platform::Input* source) { input = source; }

 protected:
  void Update() override { UpdateLine(); }

 private:
  void Hand();

  std::shared_ptr<std::vector<platform::Vec2>> vertex =
      std::make_shared<std::vector<platform::Vec2>>();
  platform::Input* input = nullptr;
};
