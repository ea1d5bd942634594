#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/Vocabulary.h"

namespace tools {

enum class ImportFormat { Tsv, Dsl };

// Reads an external English-Persian dictionary: "english TAB persian" lines, or the DSL text of
// dictionary exports (headwords at column 0, indented card lines, [tags] and {{comments}}).
// Keeps single words of 2-8 letters A-Z with a meaning of at most kMaxMeaningLength characters,
// lower-cased, the first such occurrence winning; entries get tier 3, no examples, and the part
// of speech the source names ("noun" when it names none we know).
// ToolError "source:line: problem" for malformed input.
std::vector<VocabEntry> ImportDictionary(std::string_view text, std::string_view source,
                                         ImportFormat format);

// Our vocabulary format, ready for `build`.
std::string VocabularyText(const std::vector<VocabEntry>& words);

}  // namespace tools
