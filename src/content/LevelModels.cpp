#include "content/LevelModels.h"

#include <string>

namespace Content {

LevelModels ParseLevelList(std::string_view text, std::string_view source) {
  LevelModels list = platform::json::Parse<LevelModels>(text, source);
  for (std::size_t i = 0; i < list.levelModels.size(); ++i) {
    const auto& level = list.levelModels[i];
    const std::string where = std::string(source) + ": level " + std::to_string(i + 1) + ": ";
    for (const std::string& letter : level.letters)
      if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
        throw platform::json::JsonError(where + "letter \"" + letter + "\" is not one of A to Z");
    for (std::int32_t length : level.phrases)
      if (length < 1)
        throw platform::json::JsonError(where + "word length " + std::to_string(length) +
                                        " is below 1");
  }
  return list;
}

}  // namespace Content
