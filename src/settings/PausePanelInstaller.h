#pragma once

#include "platform/engine/Instantiate.h"

namespace platform::di {
class Container;
}

namespace PausePanel {

// The level's pause panel factory, from one of two templates: `panelA` when the remote value
// "referral_view" is true, `panelB` otherwise.
class Installer {
 public:
  platform::Template panelA;
  platform::Template panelB;

  static constexpr const char* ReferralViewKey = "referral_view";

  // Reads the remote value once, as the level scene is composed.
  void InstallBindings(platform::di::Container& container) const;
};

}  // namespace PausePanel
