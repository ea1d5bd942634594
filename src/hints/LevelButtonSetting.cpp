#include "hints/LevelButtonSetting.h"

#include "platform/ui/RoundedRect.h"

void ButtonLook::PaintOn(platform::RoundedRect& face) const {
  face.SetGradient(top, bottom);
}
