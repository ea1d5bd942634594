#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/Ipa.h"
#include "tools/Vocabulary.h"

namespace tools {

// The page's data: a script that sets the global `dictionaryWords`, keyed by lower-case word,
// each entry holding ipa, pos, persian, example and example_fa (empty columns left out). A
// script rather than JSON so the page can load it from a file:// address, where fetches fail.
inline constexpr const char* kWordsScriptName = "words.js";
std::string WordsScript(const std::vector<VocabEntry>& words, const IpaTranscriber& ipa);

struct PageFile {
  std::string name;
  std::string bytes;
};

// Every file of `sources` as it is (index.html among them), then words.js, in name order.
// ToolError names the folder or file when the sources are missing or would be overwritten.
std::vector<PageFile> DictionaryPageFiles(const std::vector<VocabEntry>& words,
                                          const std::filesystem::path& sources,
                                          const IpaTranscriber& ipa);

}  // namespace tools
