#pragma once

#include "platform/core/Component.h"
#include "play/WinTypePanel.h"

namespace play {

class WinPanel;

// Opens the scene's win panel a moment after the win, on real time.
class WinPanelActivator : public platform::Component {
 public:
  WinPanel* _winPanel = nullptr;

  void ActiveWinPanel(WinPanelType type, float delay);

 protected:
  void Start() override;
};

}  // namespace play
