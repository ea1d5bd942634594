#include "review/ReviewSession.h"

#include <cctype>
#include <string_view>

#include "content/DictionaryData.h"
#include "review/ReviewDay.h"

namespace review {

namespace {

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace

void ReviewSession::Start(std::int64_t today) {
  items.clear();
  next = 0;
  remembered = 0;
  for (std::string& word : schedule.DueWords(today)) {
    std::string upper = Upper(word);
    const content::WordModel* entry = content::DictionaryData::Find(upper);
    if (!entry) continue;
    const bool listening = items.size() % 2 == 1;
    std::string board = Board(upper);
    items.push_back(
        {std::move(word), std::move(upper), entry->persian, listening, std::move(board)});
  }
}

// Common letters first, so the extra tiles look like ones a word could use.
std::string ReviewSession::Board(const std::string& upper) {
  if (upper.size() > kShortWord) return upper;
  static constexpr std::string_view kPool = "ETAOINSRHLDCUMGPBYWF";
  unsigned seed = 0;
  for (char ch : upper) seed = seed * 31u + static_cast<unsigned char>(ch);
  std::string extras;
  for (std::size_t i = 0; extras.size() < kExtraLetters && i < 2 * kPool.size(); ++i) {
    const char letter = kPool[(seed + i * 7u) % kPool.size()];
    if (upper.find(letter) == std::string::npos && extras.find(letter) == std::string::npos)
      extras += letter;
  }
  // Between the word's letters, so the word is not read off the board in order.
  std::string board = upper;
  std::size_t at = 1;
  for (char letter : extras) {
    board.insert(at % (board.size() + 1), 1, letter);
    at += seed;
  }
  return board;
}

void ReviewSession::Answer(ReviewSchedule::Grade grade) {
  if (Finished()) return;
  remembered += grade == ReviewSchedule::Grade::FirstTry;
  // The day it is answered, which is later than the start when a sitting crosses midnight.
  schedule.Record(Current().word, grade, ReviewDay::Today());
}

}  // namespace review
