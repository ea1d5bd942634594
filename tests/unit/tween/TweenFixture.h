#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace platform {

// A private manager stepped by hand; the step is a power of two so times add up exactly.
class TweenTest : public ::testing::Test {
 protected:
  void Run(float seconds, float step = 0.125f) {
    for (int i = std::lround(seconds / step); i > 0; --i) manager.Update(step, step);
  }
  float X() const { return node.transform().LocalPosition().x; }

  TweenManager manager;
  Tweens::Scope scope{manager};
  GameObject node{"node"};
};

}  // namespace platform
