// External dictionaries for `quorvel-content import`: the first byte picks the format.
#include "FuzzCheck.h"
#include "tools/Importer.h"
#include "tools/ToolError.h"
#include "tools/Vocabulary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const tools::ImportFormat format =
      data[0] & 1 ? tools::ImportFormat::Dsl : tools::ImportFormat::Tsv;
  const std::string_view source = format == tools::ImportFormat::Dsl ? "words.dsl" : "words.tsv";
  std::vector<tools::VocabEntry> words;
  try {
    words = tools::ImportDictionary(fuzz::Text(data + 1, size - 1), source, format);
  } catch (const tools::ToolError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, source));
    return 0;
  }
  // The import is meant to be merged into the vocabulary: its text must pass that reader
  // unchanged.
  std::vector<tools::VocabEntry> merged;
  try {
    merged = tools::ParseVocabulary(tools::VocabularyText(words), "imported.tsv");
  } catch (const tools::ToolError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the imported lines are valid vocabulary");
  }
  QW_FUZZ_CHECK(merged.size() == words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    QW_FUZZ_CHECK(merged[i].english == words[i].english);
    QW_FUZZ_CHECK(merged[i].persian == words[i].persian);
    QW_FUZZ_CHECK(merged[i].pos == words[i].pos);
  }
  return 0;
}
