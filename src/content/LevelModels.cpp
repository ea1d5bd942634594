#include "content/LevelModels.h"

#include <simdjson.h>

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "content/LevelRules.h"
#include "platform/text/Ascii.h"

namespace content {

namespace {

// The fields of one object named `names` (in any letter case), each at most once; nullopt when
// one comes twice, which the record reader decides.
template <std::size_t N>
std::optional<std::array<simdjson::dom::element, N>> PlainFields(
    simdjson::dom::object object, const std::array<std::string_view, N>& names,
    std::array<bool, N>& present) {
  std::array<simdjson::dom::element, N> out{};
  present.fill(false);
  for (auto field : object)
    for (std::size_t i = 0; i < N; ++i) {
      if (!platform::ascii::SameIgnoringCase(field.key, names[i])) continue;
      if (present[i]) return std::nullopt;
      present[i] = true;
      out[i] = field.value;
    }
  return out;
}

[[noreturn]] void TooMany(std::size_t count, std::string_view source) {
  throw platform::json::JsonError(std::string(source) + ": holds " + std::to_string(count) +
                                  " levels, more than the " + std::to_string(kMaxLevels) +
                                  " the map can hold");
}

// The list in its plain shape, read with simdjson: the level scene reads it at every load.
// Anything else (a syntax error, a null, a field twice, a number that is not a 32-bit integer)
// is left to the record reader, which gives the same result or the error that names the problem.
std::optional<LevelModels> ReadPlain(std::string_view text, std::string_view source) {
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(text);
  simdjson::dom::object root;
  if (parser.parse(padded).get(root) != simdjson::SUCCESS) return std::nullopt;
  std::array<bool, 1> hasList{};
  const auto top = PlainFields<1>(root, {"levelModels"}, hasList);
  if (!top) return std::nullopt;
  LevelModels list;
  if (!hasList[0]) return list;
  simdjson::dom::array levels;
  if ((*top)[0].get_array().get(levels) != simdjson::SUCCESS) return std::nullopt;
  // Counted before a single level is made.
  if (levels.size() > kMaxLevels) TooMany(levels.size(), source);
  list.levelModels.reserve(levels.size());
  for (simdjson::dom::element item : levels) {
    simdjson::dom::object object;
    if (item.get_object().get(object) != simdjson::SUCCESS) return std::nullopt;
    std::array<bool, 2> has{};
    const auto fields = PlainFields<2>(object, {"letters", "phrases"}, has);
    if (!fields) return std::nullopt;
    Brisola::LevelModel& level = list.levelModels.emplace_back();
    simdjson::dom::array array;
    if (has[0]) {
      if ((*fields)[0].get_array().get(array) != simdjson::SUCCESS) return std::nullopt;
      level.letters.reserve(array.size());
      for (simdjson::dom::element letter : array) {
        std::string_view value;
        if (letter.get_string().get(value) != simdjson::SUCCESS) return std::nullopt;
        level.letters.emplace_back(value);
      }
    }
    if (has[1]) {
      if ((*fields)[1].get_array().get(array) != simdjson::SUCCESS) return std::nullopt;
      level.phrases.reserve(array.size());
      for (simdjson::dom::element length : array) {
        std::int64_t value = 0;
        if (!length.is_int64() || length.get_int64().get(value) != simdjson::SUCCESS ||
            value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
          return std::nullopt;
        level.phrases.push_back(static_cast<std::int32_t>(value));
      }
    }
  }
  return list;
}

}  // namespace

LevelModels ParseLevelList(std::string_view text, std::string_view source) {
  std::optional<LevelModels> plain = ReadPlain(text, source);
  LevelModels list = plain ? std::move(*plain) : platform::json::Parse<LevelModels>(text, source);
  const std::size_t count = list.levelModels.size();
  if (count == 0) throw platform::json::JsonError(std::string(source) + ": holds no levels");
  if (count > kMaxLevels) TooMany(count, source);
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<std::string> problems = LevelProblems(list.levelModels[i]);
    if (!problems.empty())
      throw platform::json::JsonError(std::string(source) + ": level " + std::to_string(i + 1) +
                                      ": " + problems.front());
  }
  return list;
}

}  // namespace content
