#pragma once

#include <memory>

#include "content/LevelModels.h"

namespace platform {
class Resources;
}

namespace Brisola {

// Reads the level list resource "wengine" when made.
class LevelDeserializer {
 public:
  static constexpr const char* kResourceName = "wengine";

  explicit LevelDeserializer(const platform::Resources& resources);
  const content::LevelModels& GetLevelList() const { return *levels; }
  // Shared so scene bindings can keep the list alive.
  std::shared_ptr<content::LevelModels> Models() const { return levels; }
  // The model of level `levelNumber` (1-based), sharing the list's lifetime; a number outside
  // the list is a clear error.
  std::shared_ptr<LevelModel> Level(int levelNumber) const;
  // The file the list was read from, for errors.
  const std::string& Source() const { return source; }

 private:
  std::shared_ptr<content::LevelModels> levels;
  std::string source;
};

}  // namespace Brisola
