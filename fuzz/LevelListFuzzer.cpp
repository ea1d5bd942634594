// The level list ("wengine"): the game's reader (simdjson for the plain shape, the record reader
// for the rest) against the record reader alone, then what the content tool does with a list
// the game accepts.
#include "FuzzCheck.h"
#include "content/LevelModels.h"
#include "tools/LevelCheck.h"
#include "tools/LevelGenerator.h"

namespace {

bool Same(const content::LevelModels& a, const content::LevelModels& b) {
  if (a.levelModels.size() != b.levelModels.size()) return false;
  for (std::size_t i = 0; i < a.levelModels.size(); ++i)
    if (a.levelModels[i].letters != b.levelModels[i].letters ||
        a.levelModels[i].phrases != b.levelModels[i].phrases)
      return false;
  return true;
}

const tools::WordIndex& Words() {
  static const tools::WordIndex index = [] {
    tools::WordIndex words;
    for (const char* w : {"HI", "HIM", "CAT", "ACT", "TACO", "COAT", "DOG", "GOD", "AA", "ZZZ"})
      words.Add(w);
    return words;
  }();
  return index;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "resources/wengine.json";
  content::LevelModels levels;
  try {
    levels = content::ParseLevelList(fuzz::Text(data, size), kSource);
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    return 0;
  }
  // The fast reader must give what the record reader gives for the same text.
  try {
    QW_FUZZ_CHECK(
        Same(levels, platform::json::Parse<content::LevelModels>(fuzz::Text(data, size), kSource)));
  } catch (const platform::json::JsonError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the record reader accepts what the game accepted");
  }
  // The tool writes the list one level a line; the game must read back exactly what it wrote.
  const content::LevelModels again =
      content::ParseLevelList(tools::LevelListJson(levels), "rewritten");
  QW_FUZZ_CHECK(Same(levels, again));
  // Whatever the game accepts, the checker judges without failing.
  for (const tools::LevelProblem& problem : tools::CheckLevels(levels, Words()))
    QW_FUZZ_CHECK(problem.level >= 1 &&
                  static_cast<std::size_t>(problem.level) <= levels.levelModels.size());
  return 0;
}
