#pragma once

#include <string>

#include "content/ISpriteManager.h"
#include "platform/di/Inject.h"

namespace platform {
class Resources;
}

namespace content {

// Finds a letter's picture among the resources: "Image/" + letter.
class SpriteResourceManager : public ISpriteManager {
 public:
  static constexpr const char* resourceImagePath = "Image/";

  // The level number is the scene's "LevelNumber" when it has one.
  SpriteResourceManager(platform::Resources& resources, const int* levelNumber)
      : levelNumber(levelNumber ? *levelNumber : 0), resources(&resources) {}
  using Inject =
      platform::di::Args<platform::Resources&, platform::di::Id<"LevelNumber", const int*>>;

  // Throws platform::ResourceError naming the picture when the letter has none.
  platform::SpritePtr GetDataFromResource(const std::string& name) override;

  // Kept for level-specific picture sets.
  int levelNumber = 0;

 private:
  platform::Resources* resources;
};

}  // namespace content
