#pragma once

#include "platform/engine/Instantiate.h"

namespace platform {
class GameObject;
}

namespace scenes {

// What the coin balance looks like on screen.
namespace CoinMaterial {

// A gold coin drawn as a mesh (rim, face and shine), `diameter` reference pixels wide.
platform::GameObject& BuildCoinIcon(platform::GameObject& parent, float diameter);

// "CoinCounter": a dark pill with the coin icon and the balance ("CoinCounter/CoinValue"), kept
// up to date by its CoinText. The caller places it.
platform::GameObject& BuildCoinCounter(platform::GameObject& parent);

// The low-coin popup as a template for CoinsInstaller::BindLowMoneyPopup: its own canvas above the
// screen, a dimming "Background" that swallows touches, and a "Panel" card with the message and
// the "CloseButton" (label "CloseButton/Label").
platform::Template LowMoneyPopupTemplate();

}  // namespace CoinMaterial

}  // namespace scenes
