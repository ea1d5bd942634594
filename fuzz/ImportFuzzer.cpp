// External dictionaries for `quorvel-content import`: the first byte picks the format.
#include <set>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "tools/Importer.h"
#include "tools/ToolError.h"
#include "tools/Vocabulary.h"
#include "tools/WordLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty input has no byte to pick a format with.
  if (size == 0) return 0;
  // The project's small word lists and its own never-ask list.
  static const tools::WordTiers tiers =
      tools::WordTiers::Read(QW_SOURCE_DIR "/tests/fixtures/tools/wordlists");
  static const std::set<std::string> neverAsk =
      tools::ReadNeverAsk(QW_SOURCE_DIR "/data/never-ask.txt");
  static const std::vector<tools::VocabEntry> vocabulary;
  static const tools::PersianNeverAsk neverAskFa =
      tools::PersianNeverAsk::Read(QW_SOURCE_DIR "/data/never-ask-fa.txt");
  static const tools::WordSenses senses =
      tools::WordSenses::Read(tools::WordSenses::kDefaultFolder);
  // Built last because it takes the lists above. It holds a pointer to `senses`, so that object
  // has to live as long as the rules do; being static, they are also read just once per process.
  static const tools::ImportRules rules{tiers, neverAsk, vocabulary, neverAskFa, &senses};

  constexpr tools::ImportFormat kFormats[] = {tools::ImportFormat::Tsv, tools::ImportFormat::Dsl,
                                              tools::ImportFormat::Gloss};
  constexpr std::string_view kSources[] = {"words.tsv", "words.dsl", "words.gloss"};
  // One index serves both arrays, so their order must match. A first byte of 65 gives 2, the Gloss
  // format under the name "words.gloss".
  const int pick = data[0] % 3;
  const tools::ImportFormat format = kFormats[pick];
  const std::string_view source = kSources[pick];
  std::vector<tools::VocabEntry> words;
  try {
    // The format byte is left out of the text; a one-byte input therefore imports an empty text.
    words = tools::ImportDictionary(fuzz::Text(data + 1, size - 1), source, format, rules).words;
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
    // The reason is printed first because the check below aborts: a negated string literal is
    // false.
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the imported lines are valid vocabulary");
  }
  // Equal sizes are settled first, which keeps `merged[i]` in range below; the comparison by index
  // also requires the same order.
  QW_FUZZ_CHECK(merged.size() == words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    QW_FUZZ_CHECK(merged[i].english == words[i].english);
    QW_FUZZ_CHECK(merged[i].persian == words[i].persian);
    QW_FUZZ_CHECK(merged[i].pos == words[i].pos);
  }
  return 0;
}
