#pragma once

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

namespace Brisola::Dictionary {

// A developer control that opens sample pages: with `state` the pages of MAP, MAD, CAP and RAP,
// otherwise the page of MAP.
class TestButton : public platform::Component, public platform::di::IInjectable {
 public:
  bool state = false;

  void InjectDependencies(platform::di::Container& container) override { scope = &container; }
  void OnClick();

 private:
  platform::di::Container* scope = nullptr;
};

}  // namespace Brisola::Dictionary
