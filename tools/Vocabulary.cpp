/*
 * Reads the tab-separated word list into checked entries and writes them back out, as the game's
 * JSON dictionary or as lines of the same format. ParseVocabulary does the checking and stops at
 * the first bad line, so the writers can rely on its entries. ReadVocabulary only adds loading the
 * file.
 */
#include "tools/Vocabulary.h"

#include <nlohmann/json.hpp>

#include <tuple>
#include <unordered_map>

#include "platform/store/Files.h"
#include "platform/text/Utf8.h"
#include "tools/PersianText.h"
#include "tools/TextLines.h"
#include "tools/ToolError.h"

namespace tools {

const std::vector<std::string_view>& PartsOfSpeech() {
  static const std::vector<std::string_view> kParts = {
      "noun",        "verb",        "adjective",  "adverb",       "pronoun",
      "preposition", "conjunction", "determiner", "interjection", "number"};
  return kParts;
}

namespace {

// Compares against a-z directly, so capitals, accents, hyphens and surrounding spaces are refused
// whatever the locale.
bool IsEnglishWord(std::string_view word) {
  if (word.size() < kMinWordLength || word.size() > kMaxWordLength) return false;
  for (char c : word)
    if (c < 'a' || c > 'z') return false;
  return true;
}

}  // namespace

// The limit itself passes: with 100, a text of 100 characters is fine and one of 101 is reported.
// Length is not counted in bytes, as Persian letters take two each in UTF-8.
std::string LengthProblem(std::string_view column, std::string_view text, std::size_t limit) {
  const std::size_t length = platform::Utf8Length(text);
  if (length <= limit) return {};
  return std::string(column) + " is " + std::to_string(length) + " characters, over the limit of " +
         std::to_string(limit);
}

// The persian and example columns are trimmed; english, pos and tier must match exactly, so a
// stray space there is an error.
std::vector<VocabEntry> ParseVocabulary(std::string_view text, std::string_view source) {
  std::vector<VocabEntry> words;
  std::unordered_map<std::string, int> firstLine;
  ForEachLine(text, [&](std::string_view line, int number) {
    // Throws, so the code after each check may assume that the check passed.
    auto fail = [&](const std::string& problem) {
      throw ToolError(std::string(source) + ":" + std::to_string(number) + ": " + problem);
    };
    // A line holding only spaces is not empty and fails the column count.
    if (line.empty() || line[0] == '#') return;
    if (!platform::Utf8IsValid(line)) fail("not valid UTF-8");
    const std::vector<std::string_view> columns = SplitTabs(line);
    if (columns.size() != 6)
      fail(
          "expected 6 tab-separated columns (english, persian, pos, tier, example, example_fa), "
          "found " +
          std::to_string(columns.size()));
    VocabEntry entry;
    entry.line = number;
    entry.english = columns[0];
    if (!IsEnglishWord(entry.english))
      fail("english \"" + entry.english + "\" must be 2 to 8 lower-case letters a-z");
    entry.persian = Trim(columns[1]);
    if (entry.persian.empty()) fail("\"" + entry.english + "\" has an empty persian column");
    if (const std::string problem = PersianProblem(entry.persian); !problem.empty())
      fail("\"" + entry.english + "\": the persian column " + problem);
    entry.pos = columns[2];
    bool knownPos = entry.pos.empty();  // unknown, as an import may leave it
    for (std::string_view p : PartsOfSpeech()) knownPos = knownPos || p == entry.pos;
    if (!knownPos) {
      std::string list;
      for (std::string_view p : PartsOfSpeech())
        list += (list.empty() ? "" : ", ") + std::string(p);
      fail("unknown part of speech \"" + entry.pos + "\" (one of " + list + ")");
    }
    // The size test comes first, so an empty column is never indexed.
    if (columns[3].size() != 1 || columns[3][0] < '1' || columns[3][0] > '5')
      fail("tier \"" + std::string(columns[3]) + "\" must be 1 to 5");
    entry.tier = columns[3][0] - '0';
    entry.example = Trim(columns[4]);
    entry.exampleFa = Trim(columns[5]);
    // Lengths are measured after trimming, so outer blanks do not count.
    for (const auto& [column, text, limit] :
         {std::tuple{"persian", &entry.persian, kMaxMeaningLength},
          std::tuple{"example", &entry.example, kMaxExampleLength},
          std::tuple{"example_fa", &entry.exampleFa, kMaxExampleLength}}) {
      const std::string problem = LengthProblem(column, *text, limit);
      if (!problem.empty()) fail("\"" + entry.english + "\": " + problem);
    }
    const auto [it, fresh] = firstLine.try_emplace(entry.english, number);
    if (!fresh)
      fail("duplicate word \"" + entry.english + "\" (first on line " + std::to_string(it->second) +
           ")");
    words.push_back(std::move(entry));
  });
  return words;
}

std::vector<VocabEntry> ReadVocabulary(const std::string& path) {
  std::string text;
  try {
    text = platform::ReadFile(path);
  } catch (const platform::FileError& e) {
    throw ToolError(e.what());
  }
  return ParseVocabulary(text, path);
}

// An empty list still gives valid JSON with an empty array.
std::string DictionaryJson(const std::vector<VocabEntry>& words) {
  std::string out = "{\"data\":[";
  for (std::size_t i = 0; i < words.size(); ++i) {
    // ordered_json keeps the keys as written here; dump() escapes quotes and throws on invalid
    // UTF-8, which ParseVocabulary has already refused.
    nlohmann::ordered_json entry = {{"english", words[i].english}, {"persian", words[i].persian}};
    out += (i ? ",\n" : "\n") + entry.dump();
  }
  out += "\n]}\n";
  return out;
}

// Nothing is escaped: a tab or newline inside a field would change the columns when read back.
std::string VocabularyLine(const VocabEntry& e) {
  return e.english + '\t' + e.persian + '\t' + e.pos + '\t' + std::to_string(e.tier) + '\t' +
         e.example + '\t' + e.exampleFa;
}

}  // namespace tools
