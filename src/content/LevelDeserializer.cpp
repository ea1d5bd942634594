#include "content/LevelDeserializer.h"

#include <stdexcept>

#include "platform/resources/Resources.h"

namespace Brisola {

LevelDeserializer::LevelDeserializer(const platform::Resources& resources) {
  const auto path = resources.Locate(kResourceName);
  source_ = path ? path->string() : std::string(kResourceName);
  levels_ = std::make_shared<LevelModels>(
      Content::ParseLevelList(resources.LoadText(kResourceName), source_));
}

std::shared_ptr<LevelModel> LevelDeserializer::Level(int levelNumber) const {
  const auto count = levels_->levelModels.size();
  if (levelNumber < 1 || static_cast<std::size_t>(levelNumber) > count)
    throw std::out_of_range(source_ + ": there is no level " + std::to_string(levelNumber) +
                            " (the list holds " + std::to_string(count) + ")");
  return {levels_, &levels_->levelModels[static_cast<std::size_t>(levelNumber) - 1]};
}

}  // namespace Brisola
