#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/di/Inject.h"
#include "review/ReviewSchedule.h"

namespace review {

// The words of one sitting of review, taken from what is due when it starts: at most
// ReviewSchedule::kSessionSize, each with its Persian meaning. Every word is a round of the
// review scene; the session outlives the scene, which is built again for each word.
class ReviewSession {
 public:
  explicit ReviewSession(ReviewSchedule& schedule) : schedule(schedule) {}
  using Inject = platform::di::Args<ReviewSchedule&>;

  // Every second word is a listening round: pronounced, its meaning hidden until answered.
  // A word of kShortWord letters or fewer is asked on a board with kExtraLetters more tiles of
  // letters it does not have.
  static constexpr std::size_t kShortWord = 3;
  static constexpr int kExtraLetters = 2;

  struct Item {
    std::string word;   // lower case, as stored
    std::string upper;  // as the board spells it
    std::string meaning;
    bool listening = false;
    std::string board;  // the tiles' letters: the word's, and for a short word two others
  };

  // The tiles for `upper`: its letters, and for a short word two letters it lacks, put among
  // them in an order that depends only on the word.
  static std::string Board(const std::string& upper);

  // Words without a dictionary entry (a list changed since they were found) are left out.
  void Start(std::int64_t today);
  bool Finished() const { return next >= items.size(); }
  // Only while not finished.
  const Item& Current() const { return items.at(next); }
  // 1-based, for "3 of 12".
  int Position() const { return static_cast<int>(next) + 1; }
  int Size() const { return static_cast<int>(items.size()); }
  int Remembered() const { return remembered; }

  // Stores the answer to the current word; the session stays on it until Advance().
  void Answer(ReviewSchedule::Grade grade);
  void Advance() { ++next; }

 private:
  ReviewSchedule& schedule;
  std::vector<Item> items;
  std::size_t next = 0;
  int remembered = 0;
};

}  // namespace review
