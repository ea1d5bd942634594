#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/DropReport.h"
#include "tools/Vocabulary.h"
#include "tools/WordLists.h"

namespace tools {

// tsv: "english TAB persian", optionally with a part-of-speech column on either side of the
// meaning. dsl: the card format of dictionary exports. gloss: "word {pos} (sense) :: translation,
// translation" lines as wiki dictionary exports write them.
enum class ImportFormat { Tsv, Dsl, Gloss };

struct ImportRules {
  const WordTiers& tiers;
  const std::set<std::string>& neverAsk;
  // Words known here keep their tier.
  const std::vector<VocabEntry>& vocabulary;
};

struct ImportResult {
  std::vector<VocabEntry> words;
  DropReport dropped;
};

// Reads an external English-Persian dictionary (UTF-8 or UTF-16, told from the bytes) into
// vocabulary entries: single words of 2-8 letters a-z (accents folded), no proper nouns,
// acronyms, abbreviations, words labelled vulgar, offensive, derogatory, slang or archaic, nor
// words of the never-ask list; the meaning is the first Persian sense, later senses follow as
// equivalents while the meaning stays within kMaxMeaningLength, all of it cleaned to the
// vocabulary's orthography. The first usable entry of a word wins. Everything left out is in
// `dropped`, by reason. ToolError "source:line: problem" for malformed input.
ImportResult ImportDictionary(std::string_view bytes, std::string_view source, ImportFormat format,
                              const ImportRules& rules);

// Our vocabulary format, ready for `build`.
std::string VocabularyText(const std::vector<VocabEntry>& words);

}  // namespace tools
