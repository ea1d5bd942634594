// A level's stored progress (an entry of the "LevelProgress" store): the strict reader, and for
// a record it refuses, what the game still reads from it.
#include "FuzzCheck.h"
#include "content/LevelSaveData.h"
#include "platform/json/Json.h"

namespace {

void ExpectSameLists(const content::LevelSaveData& a, const content::LevelSaveData& b) {
  QW_FUZZ_CHECK(a.isValid == b.isValid);
  for (auto list :
       {&content::LevelSaveData::submittedWords, &content::LevelSaveData::translationHint,
        &content::LevelSaveData::letterHintWord}) {
    const content::SaveWordList& x = *(a.*list);
    const content::SaveWordList& y = *(b.*list);
    QW_FUZZ_CHECK(x.size() == y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
      QW_FUZZ_CHECK(x[i].word == y[i].word);
      QW_FUZZ_CHECK(x[i].completedLetters == y[i].completedLetters);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "LevelProgress entry of level 7";
  const std::string_view text = fuzz::Text(data, size);
  content::LevelSaveData record;
  try {
    record = content::LevelSaveData::FromJson(text, kSource);
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    record = content::LevelSaveData::FromReadablePart(text);
  }
  // What the game writes back after reading it (whole or in part) must read again, strictly,
  // as the same record.
  const std::string written = record.ToJson();
  content::LevelSaveData again;
  try {
    again = content::LevelSaveData::FromJson(written, "rewritten");
  } catch (const platform::json::JsonError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the written record reads again");
  }
  ExpectSameLists(record, again);
  return 0;
}
