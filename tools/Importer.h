#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/DropReport.h"
#include "tools/Vocabulary.h"
#include "tools/WordFrequency.h"
#include "tools/WordLists.h"
#include "tools/WordSenses.h"

namespace tools {

// tsv: "english TAB persian", optionally with a part-of-speech column on either side of the
// meaning. dsl: the card format of dictionary exports. gloss: "word {pos} (sense) :: translation,
// translation" lines as wiki dictionary exports write them.
enum class ImportFormat { Tsv, Dsl, Gloss };

struct ImportRules {
  const WordTiers& tiers;  // a word none of these lists holds is not taken
  const std::set<std::string>& neverAsk;
  // Words known here keep their tier.
  const std::vector<VocabEntry>& vocabulary;
  const PersianNeverAsk& neverAskFa;
  // Without WordNet the dictionary's first line of a word leads; without a frequency list the
  // word lists' size classes give the tiers.
  const WordSenses* senses = nullptr;
  const WordFrequency* frequency = nullptr;
};

struct ImportResult {
  std::vector<VocabEntry> words;
  DropReport dropped;
};

// Reads an external English-Persian dictionary (UTF-8 or UTF-16, told from the bytes) into
// vocabulary entries: single words of 2-8 letters a-z (accents folded), no proper nouns,
// acronyms, abbreviations, words labelled vulgar, offensive, derogatory, slang or archaic, nor
// words of the never-ask list. Every line of a word is one of its senses: a labelled line or
// translation is left out, and so is a Persian equivalent of the Persian never-ask list. The
// senses are ranked by the WordNet sense their notes speak of, the most used first, letter names
// last; the meaning is at most three equivalents, the best sense's first, within
// kMaxMeaningLength, cleaned to the vocabulary's orthography. Everything left out is in
// `dropped`, by reason, malformed lines with their line number. ToolError for a file that is not
// text.
ImportResult ImportDictionary(std::string_view bytes, std::string_view source, ImportFormat format,
                              const ImportRules& rules);

// Our vocabulary format, ready for `build`.
std::string VocabularyText(const std::vector<VocabEntry>& words);

}  // namespace tools
