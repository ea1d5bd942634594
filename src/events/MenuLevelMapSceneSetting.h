#pragma once

namespace events {

// Handed to the main menu when a level is left through the win flow.
class MenuLevelMapSceneSetting {
 public:
  bool OpenSeasonList = false;
};

}  // namespace events
