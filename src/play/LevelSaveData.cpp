/*
 * Converts a level's progress record to JSON text and back. Writing goes through plain mirror
 * structs that hold each word as a list of single-character strings. Reading has two paths:
 * FromJson takes the whole text or throws, while FromReadablePart salvages what it can from text
 * that the strict path refused.
 */
#include "play/LevelSaveData.h"

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"
#include "platform/text/Utf8.h"

namespace {

// The word "CAT" with completedLetters 2 is held as 2 and the strings "C", "A" and "T".
struct StoredWord {
  std::int32_t completedLetters = 0;
  std::vector<std::string> word;
};
QW_JSON_RECORD(StoredWord, completedLetters, word)

struct StoredLevel {
  bool isValid = false;
  std::vector<StoredWord> submittedWords;
  std::vector<StoredWord> translationHint;
  std::vector<StoredWord> letterHintWord;
};
QW_JSON_RECORD(StoredLevel, isValid, submittedWords, translationHint, letterHintWord)

std::vector<StoredWord> Store(const SharedWordList& list) {
  std::vector<StoredWord> out;
  // A null list is written like an empty one.
  if (!list) return out;
  out.reserve(list->size());
  for (const SaveWordModel& model : *list) {
    StoredWord& stored = out.emplace_back();
    stored.completedLetters = model.completedLetters;
    // By character, not byte: a letter outside ASCII read from a record must not be cut into
    // invalid halves that the writer then replaces.
    for (char32_t c : platform::Utf8Decode(model.word))
      stored.word.push_back(platform::Utf8Encode(std::u32string_view(&c, 1)));
  }
  return out;
}

// Builds a new list, so the result is non-null even for no words and shares nothing with another
// record.
SharedWordList Restore(const std::vector<StoredWord>& list) {
  SharedWordList out = NewWordList();
  out->reserve(list.size());
  for (const StoredWord& stored : list) {
    SaveWordModel& model = out->emplace_back();
    model.completedLetters = stored.completedLetters;
    for (const std::string& letter : stored.word) model.word += letter;
  }
  return out;
}

}  // namespace

std::string LevelSaveData::ToJson() const {
  return platform::json::Write(
      StoredLevel{isValid, Store(submittedWords), Store(translationHint), Store(letterHintWord)});
}

LevelSaveData LevelSaveData::FromReadablePart(std::string_view text) {
  const nlohmann::json part = platform::json::ReadablePart(text);
  LevelSaveData data;
  // A missing or non-boolean flag leaves the default in place.
  if (const auto* valid = platform::json::FindField(part, "isValid"); valid && valid->is_boolean())
    data.isValid = valid->get<bool>();
  const std::pair<const char*, SharedWordList*> lists[] = {
      {"submittedWords", &data.submittedWords},
      {"translationHint", &data.translationHint},
      {"letterHintWord", &data.letterHintWord}};
  for (const auto& [name, list] : lists) {
    const auto* stored = platform::json::FindField(part, name);
    // A list that is missing or not an array keeps its default, and the other lists are still
    // read.
    if (!stored || !stored->is_array()) continue;
    std::vector<StoredWord> kept;
    for (const auto& entry : *stored) {
      // Each entry is converted on its own, so a bad one costs only itself: of three entries with
      // the second unreadable, the first and third are kept in order.
      try {
        kept.push_back(platform::json::FromValue<StoredWord>(entry, "a damaged level record"));
      } catch (const platform::json::JsonError&) {
      }
    }
    *list = Restore(kept);
  }
  return data;
}

LevelSaveData LevelSaveData::FromJson(std::string_view text, std::string_view source) {
  // A parse error leaves here as an exception; the loader relies on that to switch to
  // FromReadablePart.
  const auto stored = platform::json::Parse<StoredLevel>(text, source);
  LevelSaveData data;
  data.isValid = stored.isValid;
  data.submittedWords = Restore(stored.submittedWords);
  data.translationHint = Restore(stored.translationHint);
  data.letterHintWord = Restore(stored.letterHintWord);
  return data;
}
