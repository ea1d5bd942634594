#include "play/TextChanger.h"

#include <string>

#include "content/LevelMapDataHandler.h"
#include "events/Texts.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"

namespace Category {

void TextChanger::InjectDependencies(platform::di::Container& container) {
  level = &container.Resolve<LevelMap::LevelDataHandler>();
}

void TextChanger::Start() {
  if (text && level)
    text->SetText(
        Texts::Fill(Texts::Key::LevelTitle, {Persian::Number(level->Data().LevelNumber)}));
}

}  // namespace Category
