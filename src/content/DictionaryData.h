#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/WordModel.h"

namespace content {

// Upper-cased English text to the first entry (in file order) that has it, so a lookup does not
// walk the list and still gives the same answer as the walk.
class DictionaryIndex {
 public:
  DictionaryIndex() = default;
  explicit DictionaryIndex(const std::vector<WordModel>& words);
  const WordModel* Find(std::string_view upperWord) const;
  std::size_t size() const { return count; }

  // The walk the index replaces; kept for benchmarks and as the rule's reference.
  static const WordModel* LinearFind(const std::vector<WordModel>& words,
                                     std::string_view upperWord);
  static std::string ToUpper(std::string_view text);

 private:
  // Keys are the entries' own English texts, hashed and compared as if upper-cased, so building
  // the index copies no strings.
  struct UpperHash {
    std::size_t operator()(std::string_view s) const;
  };
  struct UpperEqual {
    bool operator()(std::string_view a, std::string_view b) const;
  };
  const std::vector<WordModel>* words = nullptr;
  // Open addressing, probed in steps of one, at least a quarter of the slots empty. A slot holds an
  // entry's place in `words` plus one (0: empty) and the high half of its key's hash, so a probe
  // reads an entry only when the hashes agree.
  struct Slot {
    std::uint32_t entry = 0;
    std::uint32_t tag = 0;
  };
  std::vector<Slot> slots;
  std::size_t count = 0;
};

// The game's one dictionary, read from its source on first use and kept for the whole run.
class DictionaryData {
 public:
  using Loader = std::function<std::string()>;

  // Where the text comes from (the "dictionary" resource in the game); forgets what was read.
  static void SetSource(Loader loader, std::string sourceName);
  // Reads and parses the source on a thread of its own (the loader must allow it); the first
  // use waits for what is left and reports a bad file as it would have. For the loading screen.
  static void ReadAhead();
  static const std::vector<WordModel>& GetWordModels();
  // The entry whose English text, upper-cased, is exactly `upperWord` (first in file order).
  static const WordModel* Find(std::string_view upperWord);
  // The name errors give the dictionary (its file in the game).
  static const std::string& SourceName();
  static void Reset();

  // Reads the dictionary JSON; errors name `source` and the entry, and an entry without its
  // English text is one. `hadData` tells whether the file had a data list at all (a null
  // `data` is none).
  static std::vector<WordModel> Parse(std::string_view text, std::string_view source,
                                      bool* hadData = nullptr);
  // The reader that checks the whole text before it reads an entry. Parse gives what this
  // gives and leaves to it every text it does not take at once, bad ones among them.
  static std::vector<WordModel> ParseWhole(std::string_view text, std::string_view source,
                                           bool* hadData = nullptr);
};

}  // namespace content
