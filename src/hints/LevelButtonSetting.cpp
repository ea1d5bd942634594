/*
 * Hands a look's two colours to a button face as its gradient.
 */
#include "hints/LevelButtonSetting.h"

#include "platform/ui/RoundedRect.h"

namespace hints {

void ButtonLook::PaintOn(platform::RoundedRect& face) const {
  face.SetGradient(top, bottom);
}

}  // namespace hints
