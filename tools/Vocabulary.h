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

// The parts of speech the vocabulary may use.
const std::vector<std::string_view>& PartsOfSpeech();

// Six TAB-separated columns per line; '#' lines and empty lines are skipped. ToolError
// "source:line: problem" on the first malformed line.
std::vector<VocabEntry> ParseVocabulary(std::string_view text, std::string_view source);
std::vector<VocabEntry> ReadVocabulary(const std::string& path);

// The game's dictionary, one entry per line so diffs stay readable.
std::string DictionaryJson(const std::vector<VocabEntry>& words);
// Everything the dictionary web page shows about each word.
std::string WordsJson(const std::vector<VocabEntry>& words);

// One line of the vocabulary format (no newline); the inverse of ParseVocabulary.
std::string VocabularyLine(const VocabEntry& entry);

}  // namespace tools
