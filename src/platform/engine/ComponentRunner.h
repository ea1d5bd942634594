#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Scene;

// Calls the per-frame hooks of components, which are protected so that only the engine runs them.
class ComponentRunner {
 public:
  // Components of active nodes in depth-first order, gathered once per pass so that nodes made
  // during the pass wait for the next frame.
  static void Collect(const Scene& scene, std::vector<Component*>& out);
  static void StartAndUpdate(const std::vector<WeakRef<Component>>& components);
  static void LateUpdate(const std::vector<WeakRef<Component>>& components);
};

}  // namespace platform
