/*
 * Keeps one card per word in the player's review table and moves its due day with each answer.
 * Cards come from newly found words, or from Initialize for found words that lack one; Record runs
 * a card through Next and stores the result with a history entry. The due lists, counts and
 * progress are computed from the table on each call, with days as whole numbers.
 */
#include "review/ReviewSchedule.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "review/ReviewDay.h"
#include "words/FoundWordManager.h"

namespace review {

ReviewSchedule::ReviewSchedule(platform::SignalBus& signalBus, platform::PlayerStore& store,
                               words::FoundWordManager& foundWords)
    : signalBus(signalBus), table(store.Reviews()), foundWords(foundWords) {}

void ReviewSchedule::Initialize() {
  signalBus.Subscribe<GameEvents::NewWordFound, &ReviewSchedule::OnNewWordFound>(this);
  const std::int64_t today = ReviewDay::Today();
  // Counts only the cards made here, so words that already have one take no place in the daily
  // share: cards 0 to 19 fall due today, 20 to 39 tomorrow.
  int added = 0;
  for (const events::Word& w : foundWords.GetFromFile()) {
    if (table.Find(w.name)) continue;
    // Known for a while already: due from today rather than tomorrow, a sitting's worth a day,
    // so a collection that gets its cards late does not fall due all at once.
    table.Put(NewCard(w.name, today - 1 + added / kLateCardsPerDay));
    ++added;
  }
  if (added > 0) table.Save();
}

ReviewSchedule::Card ReviewSchedule::NewCard(const std::string& word, std::int64_t foundOn) {
  Card card;
  card.word = word;
  card.ease = kStartEase;
  card.due = foundOn + 1;
  return card;
}

ReviewSchedule::Card ReviewSchedule::Next(const Card& card, Grade grade, std::int64_t today) {
  Card next = card;
  switch (grade) {
    case Grade::FirstTry: {
      const double late = static_cast<double>(std::max<std::int64_t>(0, today - card.due));
      // With interval 6, ease 2.5 and an answer 4 days late, (6 + 2) * 2.5 gives 20 days.
      const int interval =
          card.repetitions == 0
              ? kFirstInterval
              : static_cast<int>(std::lround((card.interval + late / 2) * card.ease));
      // Growth of at least one day is forced because rounding can stall: interval 1 at ease 1.3
      // rounds back to 1, and this makes it 2.
      next.interval = std::max(interval, card.interval + 1);
      ++next.repetitions;
      break;
    }
    // Repetitions stay as they are, so the next first-try answer multiplies the halved interval;
    // an interval of 7 becomes 3.
    case Grade::SecondTry:
      next.interval = std::max(1, card.interval / 2);
      next.ease = std::max(kLowestEase, card.ease - 0.15);
      break;
    case Grade::Missed:
      next.interval = 1;
      next.ease = std::max(kLowestEase, card.ease - 0.2);
      next.repetitions = 0;
      ++next.lapses;
      break;
  }
  next.due = today + next.interval;
  return next;
}

std::vector<std::string> ReviewSchedule::DueWords(std::int64_t today, int limit) const {
  struct Due {
    std::int64_t day;
    std::size_t found;
    const std::string* word;
  };
  // Maps a word to its place in the found list to break ties between equal due days; emplace keeps
  // the first place of a duplicate, and a card whose word is not in the list sorts last within its
  // day.
  std::map<std::string, std::size_t> order;
  const auto& found = foundWords.GetFromFile();
  for (std::size_t i = 0; i < found.size(); ++i) order.emplace(found[i].name, i);
  std::vector<Due> due;
  for (const auto& [word, card] : table.Cards()) {
    if (card.due > today) continue;
    const auto it = order.find(word);
    due.push_back({card.due, it == order.end() ? found.size() : it->second, &word});
  }
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.day != b.day ? a.day < b.day : a.found < b.found;
  });
  std::vector<std::string> words;
  for (const Due& d : due) {
    if (static_cast<int>(words.size()) >= limit) break;
    words.push_back(*d.word);
  }
  return words;
}

int ReviewSchedule::DueCount(std::int64_t today) const {
  return static_cast<int>(std::count_if(table.Cards().begin(), table.Cards().end(),
                                        [today](const auto& c) { return c.second.due <= today; }));
}

std::int64_t ReviewSchedule::NextDueDay(std::int64_t today) const {
  std::int64_t next = 0;
  // Zero stands for "nothing found yet", and the cards are scanned in full because they are not
  // ordered by due day.
  for (const auto& [word, card] : table.Cards())
    if (card.due > today && (next == 0 || card.due < next)) next = card.due;
  return next == 0 ? today + 1 : next;
}

void ReviewSchedule::Record(const std::string& word, Grade grade, std::int64_t today) {
  const Card* card = table.Find(word);
  // A word without a card is treated as found yesterday, which makes it due today and not late.
  const Card next = Next(card ? *card : NewCard(word, today - 1), grade, today);
  table.Put(next);
  table.Add({word, today, static_cast<int>(grade), next.interval});
  // The card and its answer reach the disk in one transaction.
  table.Save();
}

const ReviewSchedule::Card* ReviewSchedule::Find(const std::string& word) const {
  return table.Find(word);
}

ReviewSchedule::Progress ReviewSchedule::ProgressOn(std::int64_t today) const {
  Progress p;
  p.found = static_cast<int>(foundWords.GetFromFile().size());
  for (const auto& [word, card] : table.Cards()) p.learned += card.interval >= kLearnedInterval;
  p.perDay.assign(kChartDays, 0);
  for (const auto& answer : table.History()) {
    const std::int64_t back = today - answer.day;
    // Today's answers go to index 29 and those from 29 days ago to index 0; older ones, and ones
    // dated after today, are left out.
    if (back >= 0 && back < kChartDays) ++p.perDay[kChartDays - 1 - back];
  }
  return p;
}

void ReviewSchedule::Schedule(const std::string& word, std::int64_t today) {
  // An existing card is kept, since a new one would wipe the word's interval and ease.
  if (table.Find(word)) return;
  table.Put(NewCard(word, today));
  table.Save();
}

void ReviewSchedule::OnNewWordFound(const GameEvents::NewWordFound& found) {
  Schedule(found.word.name, ReviewDay::Today());
}

}  // namespace review
