#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Brisola {

// One level: the letters of its tiles (upper-case, file order, repeats allowed) and one word
// length per word to find.
struct LevelModel {
  std::vector<std::string> letters;
  std::vector<std::int32_t> phrases;
};
QW_JSON_RECORD(LevelModel, letters, phrases)

}  // namespace Brisola

namespace content {

// The level list ("wengine"): entry 0 is level 1.
struct LevelModels {
  std::vector<Brisola::LevelModel> levelModels;
};
QW_JSON_RECORD(LevelModels, levelModels)

}  // namespace content

namespace content {
// Parses a level list and refuses it whole when it is empty, too long, or holds a level that
// cannot be won whatever the dictionary holds (content::LevelProblems). Errors name `source`
// and the level.
LevelModels ParseLevelList(std::string_view text, std::string_view source);
}  // namespace content
