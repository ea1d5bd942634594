/*
 * Converts a level's progress to JSON and back, and tests whether it fits a given level. Writing
 * copies the shared lists into plain records with each word split into letters; reading checks
 * such records and joins the letters into new lists. The strict reader refuses the whole text at
 * the first bad entry, while the lenient one drops just the bad entries. Neither reader knows the
 * level, so fitting its tiles and rows is a separate test on the finished data.
 */
#include "content/LevelSaveData.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/LevelModels.h"
#include "platform/json/Json.h"

namespace content {

namespace {

// The word CAT with its first letter completed is held as completedLetters 1 and word "C", "A",
// "T".
struct StoredWord {
  std::int32_t completedLetters = 0;
  std::vector<std::string> word;
};
QW_JSON_RECORD(StoredWord, completedLetters, word)

struct StoredLevel {
  // ToJson fills this struct by position, and the four lists share one type, so swapping two of
  // them here would still compile but store words under the wrong name.
  bool isValid = false;
  std::vector<StoredWord> submittedWords;
  std::vector<StoredWord> translationHint;
  std::vector<StoredWord> letterHintWord;
  std::vector<StoredWord> bonusWords;
};
QW_JSON_RECORD(StoredLevel, isValid, submittedWords, translationHint, letterHintWord, bonusWords)

std::vector<StoredWord> Store(const SharedWordList& list) {
  std::vector<StoredWord> out;
  // A null list is stored like an empty one.
  if (!list) return out;
  out.reserve(list->size());
  for (const events::SaveWordModel& model : *list) {
    StoredWord& stored = out.emplace_back();
    stored.completedLetters = model.completedLetters;
    for (char c : model.word) stored.word.emplace_back(1, c);
  }
  return out;
}

// The game only ever writes tile letters A-Z and counts within the word; anything else is
// damage, and restoring it would ask the rows for pictures no tile has.
void CheckWord(const StoredWord& stored, const std::string& where) {
  for (std::size_t k = 0; k < stored.word.size(); ++k) {
    const std::string& letter = stored.word[k];
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
      throw platform::json::JsonError(where + ".word[" + std::to_string(k) + "]: letter \"" +
                                      letter + "\" is not one of A to Z");
  }
  // For a three-letter word 0 to 3 pass, while -1 and 4 are refused.
  if (stored.completedLetters < 0 ||
      static_cast<std::size_t>(stored.completedLetters) > stored.word.size())
    throw platform::json::JsonError(
        where + ".completedLetters: " + std::to_string(stored.completedLetters) +
        " is not between 0 and the word's " + std::to_string(stored.word.size()) + " letters");
}

void CheckList(const std::vector<StoredWord>& list, std::string_view name,
               std::string_view source) {
  // The index counts from 0, so a bad second letter in the third found word is reported at
  // submittedWords[2].word[1].
  for (std::size_t i = 0; i < list.size(); ++i)
    CheckWord(list[i],
              std::string(source) + ": " + std::string(name) + "[" + std::to_string(i) + "]");
}

// Expects entries that passed CheckWord: once the letters are joined, a single element "AB" could
// no longer be told from "A", "B". The result is a new list and never null.
SharedWordList Restore(const std::vector<StoredWord>& list) {
  SharedWordList out = NewWordList();
  out->reserve(list.size());
  for (const StoredWord& stored : list) {
    events::SaveWordModel& model = out->emplace_back();
    model.completedLetters = stored.completedLetters;
    for (const std::string& letter : stored.word) model.word += letter;
  }
  return out;
}

}  // namespace

// A level without bonus words is stored as it was before they existed.
std::string LevelSaveData::ToJson() const {
  // ordered_json keeps fields in the order they were added; the plain json type would sort them by
  // name.
  nlohmann::ordered_json document =
      platform::json::ToValue(StoredLevel{isValid, Store(submittedWords), Store(translationHint),
                                          Store(letterHintWord), Store(bonusWords)});
  if (document["bonusWords"].empty()) document.erase("bonusWords");
  return platform::json::Dump(document);
}

LevelSaveData LevelSaveData::FromReadablePart(std::string_view text) {
  const nlohmann::json part = platform::json::ReadablePart(text);
  LevelSaveData data;
  // A flag that is absent or not a boolean leaves isValid false.
  if (const auto* valid = platform::json::FindField(part, "isValid"); valid && valid->is_boolean())
    data.isValid = valid->get<bool>();
  const std::pair<const char*, SharedWordList*> lists[] = {
      {"submittedWords", &data.submittedWords},
      {"translationHint", &data.translationHint},
      {"letterHintWord", &data.letterHintWord},
      {"bonusWords", &data.bonusWords}};
  for (const auto& [name, list] : lists) {
    const auto* stored = platform::json::FindField(part, name);
    // A list that is absent or not an array stays the empty one that data was created with.
    if (!stored || !stored->is_array()) continue;
    std::vector<StoredWord> kept;
    for (const auto& entry : *stored) {
      // The try sits inside the loop so that a bad entry costs only itself: if the second of three
      // is damaged, the first and third are kept in their order. The error text is dropped with
      // the entry.
      try {
        StoredWord word = platform::json::FromValue<StoredWord>(entry, "a damaged level record");
        CheckWord(word, name);
        kept.push_back(std::move(word));
      } catch (const platform::json::JsonError&) {
      }
    }
    *list = Restore(kept);
  }
  return data;
}

LevelSaveData LevelSaveData::FromJson(std::string_view text, std::string_view source) {
  const auto stored = platform::json::Parse<StoredLevel>(text, source);
  // All four lists are checked before any is restored, and the first bad value ends the read with
  // an error naming its list and index.
  CheckList(stored.submittedWords, "submittedWords", source);
  CheckList(stored.translationHint, "translationHint", source);
  CheckList(stored.letterHintWord, "letterHintWord", source);
  CheckList(stored.bonusWords, "bonusWords", source);
  LevelSaveData data;
  data.isValid = stored.isValid;
  data.submittedWords = Restore(stored.submittedWords);
  data.translationHint = Restore(stored.translationHint);
  data.letterHintWord = Restore(stored.letterHintWord);
  data.bonusWords = Restore(stored.bonusWords);
  return data;
}

namespace {

// Checks one list against the level's tiles and (with `rowsBound`) its rows; `what` names the
// list in the message.
std::string ListProblem(const SaveWordList& words, const Brisola::LevelModel& level,
                        const char* what, bool rowsBound = true) {
  std::map<std::size_t, int> rows;
  for (std::int32_t length : level.phrases) ++rows[static_cast<std::size_t>(length)];
  // A record longer than the level has rows is damage; its words are not even looked at.
  if (rowsBound && words.size() > level.phrases.size())
    return std::string(what) + " lists " + std::to_string(words.size()) + " words for " +
           std::to_string(level.phrases.size()) + " rows";
  std::map<char, int> tiles;
  for (const std::string& letter : level.letters)
    if (!letter.empty()) ++tiles[letter.front()];
  std::set<std::string> seen;
  for (const events::SaveWordModel& entry : words) {
    const std::string& word = entry.word;
    // Each word uses up one row of its length. With rows of 3, 3 and 4 letters, a third
    // three-letter word takes the count from 0 to -1 and is refused; a length the level does not
    // ask for starts at 0 and fails at once.
    if (rowsBound && --rows[word.size()] < 0)
      return std::string(what) + " has more words of " + std::to_string(word.size()) +
             " letters than the level has rows for (" + word + ")";
    // Every word starts from the full set of tiles, since tiles are reused between words but not
    // within one. A letter without a tile starts at 0 and fails on its first use.
    std::map<char, int> left = tiles;
    for (char letter : word)
      if (--left[letter] < 0) return std::string(what) + ": the tiles cannot spell " + word;
    if (!seen.insert(word).second) return std::string(what) + " lists " + word + " twice";
  }
  return {};
}

}  // namespace

std::string LevelSaveData::ProblemFor(const Brisola::LevelModel& level) const {
  // The order decides which problem is reported when several lists have one. The lists are
  // dereferenced without a null test, so each must be set, as the default members and both readers
  // ensure.
  for (const auto& [list, what] : {std::pair{&submittedWords, "the found words"},
                                   std::pair{&letterHintWord, "the letter hints"},
                                   std::pair{&translationHint, "the translation hints"}}) {
    std::string problem = ListProblem(**list, level, what);
    if (!problem.empty()) return problem;
  }
  // Bonus words fill no row, so their number and lengths are free, but the tiles must still spell
  // them and none may repeat.
  return ListProblem(*bonusWords, level, "the bonus words", false);
}

}  // namespace content
