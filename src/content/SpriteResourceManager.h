#pragma once

#include <string>

#include "content/ISpriteManager.h"

namespace platform {
class Resources;
}

// Finds a letter's picture among the resources: "Image/" + letter.
class SpriteResourceManager : public ISpriteManager {
 public:
  static constexpr const char* resourceImagePath = "Image/";

  explicit SpriteResourceManager(platform::Resources& resources) : resources(&resources) {}

  // Throws platform::ResourceError naming the picture when the letter has none.
  platform::SpritePtr GetDataFromResource(const std::string& name) override;

  // Injected under "LevelNumber"; kept for level-specific picture sets.
  int levelNumber = 0;

 private:
  platform::Resources* resources;
};
