#include "review/ReviewSession.h"

#include <cctype>

#include "content/DictionaryData.h"
#include "review/ReviewDay.h"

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
    if (const WordModel* entry = DictionaryData::Find(upper))
      items.push_back({std::move(word), std::move(upper), entry->persian});
  }
}

void ReviewSession::Answer(ReviewSchedule::Grade grade) {
  if (Finished()) return;
  remembered += grade == ReviewSchedule::Grade::FirstTry;
  // The day it is answered, which is later than the start when a sitting crosses midnight.
  schedule.Record(Current().word, grade, ReviewDay::Today());
}
