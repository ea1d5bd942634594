#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace content {
class LevelMapData;
}  // namespace content
namespace platform {
class GameObject;
class InputField;
}  // namespace platform

namespace map {

// Developer panel: opens every level up to a typed number (or closes levels above it). Only
// built when the game runs with --dev.
class LevelSetterOnMainMenu : public platform::Component,
                              public platform::di::Injected<LevelSetterOnMainMenu> {
 public:
  platform::InputField* levelNumber = nullptr;
  platform::GameObject* panel = nullptr;

  using Inject = platform::di::Args<content::LevelMapData&>;
  void Construct(content::LevelMapData& map) { levelMapData = &map; }
  void OnActiveUnlocker();
  void OnDeActiveUnlocker();
  void OnUnlockButton();

  // An unsigned decimal that fits 32 bits; anything else (empty, signs, letters, too large) is
  // no number.
  static std::optional<std::uint32_t> ParseLevelNumber(std::string_view text);

 private:
  content::LevelMapData* levelMapData = nullptr;
};

}  // namespace map

extern template class platform::di::Injected<map::LevelSetterOnMainMenu>;
