/*
 * Writes the level title when the component starts, from the level number held at that moment;
 * nothing here rewrites the label if the number changes later.
 */
#include "play/TextChanger.h"

#include <string>

#include "content/LevelMapDataHandler.h"
#include "events/Texts.h"
#include "platform/di/Injected.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace Category {

void TextChanger::Start() {
  if (text && level)
    text->SetText(events::Texts::Fill(events::Texts::Key::LevelTitle,
                                      {shell::Persian::Number(level->Data().LevelNumber)}));
}

}  // namespace Category

template class platform::di::Injected<Category::TextChanger>;
