#pragma once

#include <cstdint>

#include "board/SymbolPlace.h"
#include "platform/core/Component.h"
#include "platform/di/Installer.h"
#include "platform/render/Sprite.h"

namespace platform {
class Graphic;
class Image;
}  // namespace platform

namespace board {

class Symbol;

// Sits on the tile template's root and fills the tile's own scope from its parts and the
// three creation arguments (bound together as SymbolPlace::Arguments).
class SymbolPlaceInstaller : public platform::Component, public platform::di::Installer {
 public:
  // Set by the tile template.
  Symbol* symbol = nullptr;
  SymbolPlace* symbolPlace = nullptr;
  platform::Image* image = nullptr;
  platform::Graphic* disablePanel = nullptr;

  void Construct(platform::SpritePtr sprite, int count, std::int16_t index);
  void InstallBindings(platform::di::Container& container) override;

 private:
  SymbolPlace::Arguments arguments;
};

}  // namespace board
