#pragma once

#include "platform/engine/Instantiate.h"

namespace platform::di {
class Container;
}

namespace coins {

// The coins' bindings.
namespace CoinsInstaller {

// Project scope: ResourceManager, the balance, created at start.
void BindProject(platform::di::Container& container);

// Project scope: PopupLowMoney's factory; each popup is a new root of the active scene built
// from `popupTemplate`, injected from that scene's scope.
void BindLowMoneyPopup(platform::di::Container& container, platform::Template popupTemplate);

}  // namespace CoinsInstaller

}  // namespace coins
