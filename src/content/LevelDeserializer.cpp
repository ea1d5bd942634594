/*
 * Loads and parses the level list once, in the constructor, then hands out single levels from that
 * shared list. Level numbers count from 1 while the vector counts from 0.
 */
#include "content/LevelDeserializer.h"

#include <stdexcept>

#include "content/LevelRules.h"
#include "platform/resources/Resources.h"

namespace Brisola {

LevelDeserializer::LevelDeserializer(const platform::Resources& resources) {
  const auto path = resources.Locate(kResourceName);
  source = path ? path->string() : std::string(kResourceName);
  levels = std::make_shared<content::LevelModels>(content::ParseLevelList(
      resources.LoadText(kResourceName, content::kMaxLevelListBytes), source));
}

std::shared_ptr<LevelModel> LevelDeserializer::Level(int levelNumber) const {
  const auto count = levels->levelModels.size();
  // The sign is tested first, because a negative number cast to size_t would become huge.
  if (levelNumber < 1 || static_cast<std::size_t>(levelNumber) > count)
    throw std::out_of_range(source + ": there is no level " + std::to_string(levelNumber) +
                            " (the list holds " + std::to_string(count) + ")");
  // Points at one element but shares ownership of the whole list, so holding a single level keeps
  // all of them alive.
  return {levels, &levels->levelModels[static_cast<std::size_t>(levelNumber) - 1]};
}

}  // namespace Brisola
