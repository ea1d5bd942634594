// A level's stored progress (an entry of the "LevelProgress" store).
#include "FuzzCheck.h"
#include "platform/json/Json.h"
#include "play/LevelSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kSource = "LevelProgress entry of level 7";
  LevelSaveData record;
  try {
    record = LevelSaveData::FromJson(fuzz::Text(data, size), kSource);
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, kSource));
    return 0;
  }
  // What the game writes back after reading it must read again as the same record.
  const std::string written = record.ToJson();
  LevelSaveData again;
  try {
    again = LevelSaveData::FromJson(written, "rewritten");
  } catch (const platform::json::JsonError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the written record reads again");
  }
  QW_FUZZ_CHECK(again.isValid == record.isValid);
  for (auto list : {&LevelSaveData::submittedWords, &LevelSaveData::translationHint,
                    &LevelSaveData::letterHintWord}) {
    const SaveWordList& a = *(record.*list);
    const SaveWordList& b = *(again.*list);
    QW_FUZZ_CHECK(a.size() == b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      QW_FUZZ_CHECK(a[i].word == b[i].word);
      QW_FUZZ_CHECK(a[i].completedLetters == b[i].completedLetters);
    }
  }
  return 0;
}
