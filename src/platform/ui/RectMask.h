#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

// Clips the drawing and the pointer hits of the node's descendants to its rect.
class RectMask : public Component, public IClipper {};

}  // namespace platform
