#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

// Sizes its own node to what the node's layout group (or LayoutElement) asks for, e.g. the
// content of a scroll view growing with its rows. The pivot decides which edge stays put.
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout() override { Fit(); }
  void Fit();
};

}  // namespace platform
