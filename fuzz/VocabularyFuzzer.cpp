// The hand-written vocabulary (data/vocabulary.tsv) and the files the tool builds from it.
#include "FuzzCheck.h"
#include "content/DictionaryData.h"
#include "tools/ToolError.h"
#include "tools/Vocabulary.h"

// Feeds arbitrary bytes to the vocabulary parser and holds it to two outcomes: a ToolError that
// names the source, or entries that survive being written out and read back. Another exception
// type is not caught here, so it escapes to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "data/vocabulary.tsv";
  std::vector<tools::VocabEntry> words;
  try {
    words = tools::ParseVocabulary(fuzz::Text(data, size), kSource);
  } catch (const tools::ToolError& error) {
    // Rejecting bad input is a normal result, but the message must still lead to the file at
    // fault.
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    return 0;
  }
  // This second parse sits outside the try: text rebuilt from accepted entries must parse again,
  // so a ToolError here is a failure.
  std::string lines;
  for (const tools::VocabEntry& w : words) lines += tools::VocabularyLine(w) + '\n';
  const std::vector<tools::VocabEntry> again = tools::ParseVocabulary(lines, "rewritten");
  // Sizes are compared first because the loop indexes both lists by the same i.
  QW_FUZZ_CHECK(again.size() == words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    QW_FUZZ_CHECK(again[i].english == words[i].english);
    QW_FUZZ_CHECK(again[i].persian == words[i].persian);
    QW_FUZZ_CHECK(again[i].pos == words[i].pos);
    QW_FUZZ_CHECK(again[i].tier == words[i].tier);
    QW_FUZZ_CHECK(again[i].example == words[i].example);
    QW_FUZZ_CHECK(again[i].exampleFa == words[i].exampleFa);
  }
  // The dictionary the game reads holds every word with its meaning.
  const std::vector<content::WordModel> dictionary =
      content::DictionaryData::Parse(tools::DictionaryJson(words), "dictionary.json");
  QW_FUZZ_CHECK(dictionary.size() == words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    QW_FUZZ_CHECK(dictionary[i].english == words[i].english);
    QW_FUZZ_CHECK(dictionary[i].persian == words[i].persian);
  }
  return 0;
}
