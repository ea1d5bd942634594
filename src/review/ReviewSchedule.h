#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/WordEvents.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/store/ReviewTable.h"

namespace words {
class FoundWordManager;
}  // namespace words
namespace platform {
class PlayerStore;
class SignalBus;
}  // namespace platform

namespace review {

// When each found word comes back for review, in the manner of SM-2. Finding a word is its first
// repetition: it is due the next day. A word spelled at the first try comes back after a longer
// interval (6 days, then the interval times the word's ease); one spelled at the second try
// comes back sooner and gets a little harder; a missed word starts again tomorrow. Each answer
// is stored as it is given.
class ReviewSchedule : public platform::di::IInitializable {
 public:
  using Card = platform::ReviewTable::Card;
  enum class Grade { Missed = 0, SecondTry = 1, FirstTry = 2 };

  static constexpr int kSessionSize = 20;
  static constexpr int kFirstInterval = 6;     // days
  static constexpr int kLearnedInterval = 21;  // days
  static constexpr double kStartEase = 2.5;
  static constexpr double kLowestEase = 1.3;
  static constexpr int kChartDays = 30;
  // Found words that get their card late fall due this many a day, in the order found.
  static constexpr int kLateCardsPerDay = kSessionSize;

  ReviewSchedule(platform::SignalBus& signalBus, platform::PlayerStore& store,
                 words::FoundWordManager& foundWords);
  using Inject =
      platform::di::Args<platform::SignalBus&, platform::PlayerStore&, words::FoundWordManager&>;

  // Listens for new words and schedules the found words that have no card yet (words found
  // before the schedule existed, or when the game stopped between the two stores), from today
  // on, kLateCardsPerDay a day.
  void Initialize() override;

  // The card after an answer given on `today`. A late review that is remembered counts half of
  // the days it was late towards the next interval.
  static Card Next(const Card& card, Grade grade, std::int64_t today);
  static Card NewCard(const std::string& word, std::int64_t foundOn);

  // Due on `today` or before, most overdue first, then in the order found; at most `limit`.
  std::vector<std::string> DueWords(std::int64_t today, int limit = kSessionSize) const;
  int DueCount(std::int64_t today) const;
  // The first day after `today` on which a word falls due; `today` + 1 when none is scheduled.
  std::int64_t NextDueDay(std::int64_t today) const;
  void Record(const std::string& word, Grade grade, std::int64_t today);
  const Card* Find(const std::string& word) const;

  struct Progress {
    int found = 0;
    int learned = 0;
    std::vector<int> perDay;  // kChartDays counts, the oldest day first, `today` last
  };
  Progress ProgressOn(std::int64_t today) const;

 private:
  void Schedule(const std::string& word, std::int64_t today);
  void OnNewWordFound(const GameEvents::NewWordFound& found);

  platform::SignalBus& signalBus;
  platform::ReviewTable& table;
  words::FoundWordManager& foundWords;
};

}  // namespace review
