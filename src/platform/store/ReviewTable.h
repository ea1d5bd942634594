#pragma once

#include "platform/store/Database.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The review schedule of the player's found words, in two tables of the player's database:
// one card per word and every answer ever given. Changes are visible at once and reach the disk
// on Save() (joining an open step); the destructor saves.
class ReviewTable final : private Database::Writer {
 public:
  struct Card {
    std::string word;  // lower case, as found
    int interval = 0;  // days; 0 until the first answer
    double ease = 2.5;
    std::int64_t due = 0;  // local calendar day number
    int repetitions = 0;   // answers in a row that grew the interval
    int lapses = 0;
  };
  struct Answer {
    std::string word;
    std::int64_t day = 0;
    int grade = 0;     // the outcome, as the schedule numbers it
    int interval = 0;  // what the answer set
  };

  static void CreateTables(Database& db);

  explicit ReviewTable(std::shared_ptr<Database> db);
  ~ReviewTable();
  ReviewTable(const ReviewTable&) = delete;
  ReviewTable& operator=(const ReviewTable&) = delete;

  const Card* Find(const std::string& word) const;
  // By word.
  const std::map<std::string, Card>& Cards() const { return cards_; }
  const std::vector<Answer>& History() const { return history_; }

  void Put(const Card& card);
  void Add(const Answer& answer);
  void Save();

 private:
  void WriteChanges() override;
  void ChangesSaved() override;

  std::shared_ptr<Database> db_;
  std::map<std::string, Card> cards_;
  std::vector<Answer> history_;
  std::vector<std::string> changedCards_;
  std::size_t savedAnswers_ = 0;
};

}  // namespace platform
