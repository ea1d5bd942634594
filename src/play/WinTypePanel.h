#pragma once

#include "platform/core/Component.h"

namespace play {

// How a level was won: the newest unlocked level (a first-time win) or a replay of an older one.
enum class WinPanelType { NewWin = 0, LevelPassed = 1 };

// Base of the parts of the win panel that depend on how the level was won.
class WinTypePanel : public platform::Component {
 public:
  WinPanelType winPanelType = WinPanelType::NewWin;
};

}  // namespace play
