// The dictionary ("dictionary"): the one-pass reader the game uses, held to the whole-text
// reader; its index; and the record reader that explains syntax errors.
#include <string>

#include "FuzzCheck.h"
#include "content/DictionaryData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "resources/dictionary.json";
  const std::string text(fuzz::Text(data, size));
  std::vector<content::WordModel> words;
  std::vector<content::WordModel> whole;
  bool wholeRefused = false;
  bool hadData = false;
  bool wholeHadData = false;
  try {
    whole = content::DictionaryData::ParseWhole(text, kSource, &wholeHadData);
  } catch (const platform::json::JsonError&) {
    wholeRefused = true;  // the one-pass reader must refuse it too
  }
  try {
    words = content::DictionaryData::Parse(text, kSource, &hadData);
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    QW_FUZZ_CHECK(wholeRefused);
    return 0;
  }
  QW_FUZZ_CHECK(!wholeRefused && hadData == wholeHadData && words.size() == whole.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    QW_FUZZ_CHECK(words[i].english == whole[i].english && words[i].persian == whole[i].persian);
  // The index must answer as the walk over the list does, for every entry's own word and for
  // the forms a player's answer can take.
  const content::DictionaryIndex index(words);
  for (const content::WordModel& w : words) {
    for (const std::string& probe : {content::DictionaryIndex::ToUpper(w.english), w.english}) {
      QW_FUZZ_CHECK(index.Find(probe) == content::DictionaryIndex::LinearFind(words, probe));
    }
  }
  // The game's way in: the same text through the source, found by the same rule.
  content::DictionaryData::SetSource([&text] { return text; }, std::string(kSource));
  const std::vector<content::WordModel>& loaded = content::DictionaryData::GetWordModels();
  QW_FUZZ_CHECK(loaded.size() == words.size());
  for (const content::WordModel& w : words) {
    const std::string upper = content::DictionaryIndex::ToUpper(w.english);
    const content::WordModel* found = content::DictionaryData::Find(upper);
    const content::WordModel* walked = content::DictionaryIndex::LinearFind(loaded, upper);
    QW_FUZZ_CHECK(found == walked);
  }
  content::DictionaryData::Reset();
  return 0;
}
