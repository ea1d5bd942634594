#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tools {

// WordNet as Debian's wordnet-base installs it: every word's senses per part of speech in
// frequency order, with their use counts (cntlist.rev), definitions and synonyms. Read whole;
// a sense's text is parsed from its data file only when asked for.
class WordSenses {
 public:
  static constexpr const char* kDefaultFolder = "/usr/share/wordnet";

  struct Sense {
    std::string pos;  // noun, verb, adjective or adverb
    int index = 0;    // 1 = the most frequent sense of that part of speech
    int count = 0;    // times seen in WordNet's tagged texts
    // Lower-case words of the synset, its definition and its hypernyms.
    std::unordered_set<std::string> words;
    bool letterName = false;  // the name of a letter of an alphabet
  };

  // ToolError naming the missing file and the package that installs it.
  static WordSenses Read(const std::filesystem::path& folder);

  // Every sense of a lower-case word, nouns first, each part of speech in frequency order.
  std::vector<Sense> Senses(std::string_view word) const;
  // Words a note's word may stand for: itself and the synonyms, similar words and hypernyms of
  // its most frequent senses.
  std::unordered_set<std::string> Related(std::string_view word) const;
  // The part of speech the word is used in most; empty when WordNet lacks it.
  std::string MostUsedPos(std::string_view word) const;

 private:
  struct Entry {
    std::array<std::vector<std::uint32_t>, 4> offsets;  // by part of speech
    std::array<std::vector<int>, 4> counts;
  };
  struct Synset {
    std::vector<std::string> words;
    std::string gloss;
    std::vector<std::pair<char, std::uint32_t>> pointers;  // '@' hypernym, '&' similar
  };
  Synset Parse(int pos, std::uint32_t offset) const;

  std::array<std::string, 4> data_;
  std::unordered_map<std::string, Entry> entries_;
};

// The names of the English and the Greek letters (and nun): words a level never asks for in that
// sense.
bool IsLetterName(std::string_view word);

// The lower-case words of an English text, without short and function words.
std::vector<std::string> ContentWords(std::string_view text);

}  // namespace tools
