#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct VocabEntry {
  std::string english;  // lower case a-z, 2-8 letters
  std::string persian;
  std::string pos;
  int tier = 0;  // 1 (first words) to 5 (hardest)
  std::string example;
  std::string exampleFa;
  int line = 0;  // in the source, for messages
};

inline constexpr std::size_t kMinWordLength = 2;
inline constexpr std::size_t kMaxWordLength = 8;
// In characters: a meaning fills an answer row's line or two, an example a page's paragraph.
inline constexpr std::size_t kMaxMeaningLength = 100;
inline constexpr std::size_t kMaxExampleLength = 200;

// Empty when `text` is at most `limit` characters, else the problem, naming the column.
std::string LengthProblem(std::string_view column, std::string_view text, std::size_t limit);

// The parts of speech the vocabulary may use.
const std::vector<std::string_view>& PartsOfSpeech();

// Six TAB-separated columns per line; '#' lines and empty lines are skipped. ToolError
// "source:line: problem" on the first malformed line.
std::vector<VocabEntry> ParseVocabulary(std::string_view text, std::string_view source);
std::vector<VocabEntry> ReadVocabulary(const std::string& path);

// The game's dictionary, one entry per line so diffs stay readable.
std::string DictionaryJson(const std::vector<VocabEntry>& words);

// One line of the vocabulary format (no newline); the inverse of ParseVocabulary.
std::string VocabularyLine(const VocabEntry& entry);

}  // namespace tools
