/*
 * Lets a developer open or close a panel and type the last unlocked level. OnUnlockButton reads
 * the field, has ParseLevelNumber check it and passes a good number to LevelMapData; other text is
 * logged and changes nothing.
 */
#include "map/LevelSetterOnMainMenu.h"

#include <charconv>

#include "content/LevelMapData.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/log/Log.h"
#include "platform/ui/InputField.h"

namespace map {

void LevelSetterOnMainMenu::OnActiveUnlocker() {
  if (panel) panel->SetActive(true);
}

void LevelSetterOnMainMenu::OnDeActiveUnlocker() {
  if (panel) panel->SetActive(false);
}

std::optional<std::uint32_t> LevelSetterOnMainMenu::ParseLevelNumber(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops at the letter and is refused, and 4294967296 is
  // out of range for 32 bits. "007" gives 7.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void LevelSetterOnMainMenu::OnUnlockButton() {
  if (!levelNumber || !levelMapData) return;
  const auto value = ParseLevelNumber(levelNumber->text());
  if (!value) {
    platform::log::Info("developer panel: '", levelNumber->text(), "' is not a level number");
    return;
  }
  levelMapData->SetLastLevelUnlock(*value);
}

}  // namespace map

template class platform::di::Injected<map::LevelSetterOnMainMenu>;
