#pragma once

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
  const LevelModels& GetLevelList() const { return levels_; }
  // The model of level `levelNumber` (1-based); a number outside the list is a clear error.
  const LevelModel& Level(int levelNumber) const;

 private:
  LevelModels levels_;
  std::string source_;
};

}  // namespace Brisola
