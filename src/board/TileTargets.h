#pragma once

#include <optional>
#include <string>

#include "platform/di/Inject.h"
#include "platform/engine/ScriptTargets.h"

namespace platform {
class SceneManager;
}
namespace board {

class SymbolSpawner;

// The board's tiles as points scripts can name: "tile:H" is the centre of the first tile that
// shows H, "tile:L2" of the second L.
class TileTargets : public platform::IScriptTargets {
 public:
  TileTargets(SymbolSpawner& spawner, platform::SceneManager& scenes)
      : spawner(spawner), scenes(scenes) {}
  using Inject = platform::di::Args<SymbolSpawner&, platform::SceneManager&>;

  std::optional<platform::Vec2> Resolve(const std::string& name) override;

 private:
  SymbolSpawner& spawner;
  platform::SceneManager& scenes;
};

}  // namespace board
