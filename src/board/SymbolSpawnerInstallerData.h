#pragma once

#include "platform/engine/Instantiate.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
}  // namespace platform

namespace board {

// Scene settings of the board.
struct SymbolSpawnerInstallerData {
  // The tile template; its root carries a SymbolPlaceInstaller.
  platform::Template symbolPlace;
  // The board: parent of every tile, its centre at the world origin.
  platform::GameObject* parent = nullptr;
  platform::GridLayoutGroup* gridLayout = nullptr;
};

}  // namespace board
