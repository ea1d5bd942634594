/*
 * Writes the level's number into the label once, at start, so `text` and `level` must be set by
 * then.
 */
#include "menus/TextChanger.h"

#include <string>

#include "content/LevelMapDataHandler.h"
#include "platform/di/Injected.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace Category {

void TextChanger::Start() {
  if (text && level) text->SetText("مرحله  " + Persian::Number(level->Data().LevelNumber));
}

}  // namespace Category

template class platform::di::Injected<Category::TextChanger>;
