#include "content/LevelModels.h"

#include <string>

#include "content/LevelRules.h"

namespace Content {

LevelModels ParseLevelList(std::string_view text, std::string_view source) {
  LevelModels list = platform::json::Parse<LevelModels>(text, source);
  const std::size_t count = list.levelModels.size();
  if (count == 0) throw platform::json::JsonError(std::string(source) + ": holds no levels");
  if (count > kMaxLevels)
    throw platform::json::JsonError(std::string(source) + ": holds " + std::to_string(count) +
                                    " levels, more than the " + std::to_string(kMaxLevels) +
                                    " the map can hold");
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<std::string> problems = LevelProblems(list.levelModels[i]);
    if (!problems.empty())
      throw platform::json::JsonError(std::string(source) + ": level " + std::to_string(i + 1) +
                                      ": " + problems.front());
  }
  return list;
}

}  // namespace Content
