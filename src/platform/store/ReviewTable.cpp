/*
 * Loads the cards and answers into memory once, then answers reads from there and writes back only
 * what changed. Put notes the word of a changed card, while unsaved answers are simply the tail of
 * history_ from savedAnswers_ on. Save passes the object to the database only when one of the two
 * is pending; WriteChanges writes the pending part and ChangesSaved resets both marks.
 */
#include "platform/store/ReviewTable.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"

namespace platform {

void ReviewTable::CreateTables(Database& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS review_cards ("
      "word BLOB NOT NULL PRIMARY KEY, interval INTEGER NOT NULL, ease REAL NOT NULL, "
      "due INTEGER NOT NULL, repetitions INTEGER NOT NULL, lapses INTEGER NOT NULL"
      ") WITHOUT ROWID;"
      // Without rowid, as every table of the file: a damaged file's pages can still be read.
      "CREATE TABLE IF NOT EXISTS review_answers ("
      "seq INTEGER NOT NULL PRIMARY KEY, word BLOB NOT NULL, day INTEGER NOT NULL, "
      "grade INTEGER NOT NULL, interval INTEGER NOT NULL) WITHOUT ROWID;");
}

ReviewTable::ReviewTable(std::shared_ptr<Database> db) : db_(std::move(db)) {
  // Goes through db_, since the parameter db is null after the move.
  CreateTables(*db_);
  auto cards = db_->Prepare(
      "SELECT word, interval, ease, due, repetitions, lapses FROM review_cards ORDER BY word;");
  while (cards.Step()) {
    Card c{cards.ColumnBytes(0),
           static_cast<int>(cards.ColumnInt(1)),
           cards.ColumnDouble(2),
           cards.ColumnInt(3),
           static_cast<int>(cards.ColumnInt(4)),
           static_cast<int>(cards.ColumnInt(5))};
    // The key is copied before the card is moved from, because the map's pair builds its first
    // member first.
    cards_.emplace(c.word, std::move(c));
  }
  auto answers =
      db_->Prepare("SELECT word, day, grade, interval FROM review_answers ORDER BY seq;");
  while (answers.Step())
    history_.push_back({answers.ColumnBytes(0), answers.ColumnInt(1),
                        static_cast<int>(answers.ColumnInt(2)),
                        static_cast<int>(answers.ColumnInt(3))});
  savedAnswers_ = history_.size();
}

ReviewTable::~ReviewTable() {
  try {
    if (!changedCards_.empty() || savedAnswers_ < history_.size()) db_->SaveNow(*this);
  } catch (const std::exception& error) {
    log::Error("review schedule lost its unsaved changes: ", error.what());
  }
  // Outside the try block, so it runs after a failed save too.
  db_->Forget(*this);
}

// The pointer outlives later Puts: no card is ever erased, and a Put for the same word overwrites
// the card in place.
const ReviewTable::Card* ReviewTable::Find(const std::string& word) const {
  auto it = cards_.find(word);
  return it == cards_.end() ? nullptr : &it->second;
}

void ReviewTable::Put(const Card& card) {
  cards_[card.word] = card;
  // Listing a word once is enough, as WriteChanges takes the card's latest state from cards_.
  if (std::find(changedCards_.begin(), changedCards_.end(), card.word) == changedCards_.end())
    changedCards_.push_back(card.word);
}

void ReviewTable::Add(const Answer& answer) {
  history_.push_back(answer);
}

void ReviewTable::Save() {
  if (!changedCards_.empty() || savedAnswers_ < history_.size()) db_->Save(*this);
}

void ReviewTable::WriteChanges() {
  auto upsert = db_->Prepare(
      "INSERT OR REPLACE INTO review_cards (word, interval, ease, due, repetitions, lapses) "
      "VALUES (?, ?, ?, ?, ?, ?);");
  for (const std::string& word : changedCards_) {
    const Card& c = cards_.at(word);
    upsert.BindBlob(1, c.word)
        .BindInt(2, c.interval)
        .BindDouble(3, c.ease)
        .BindInt(4, c.due)
        .BindInt(5, c.repetitions)
        .BindInt(6, c.lapses)
        .Run();
  }
  // Numbered after the last answer in the file, whoever wrote it: another run on the same
  // folder may have added answers since this one read them.
  auto insert = db_->Prepare(
      "INSERT INTO review_answers (seq, word, day, grade, interval) "
      "VALUES ((SELECT COALESCE(MAX(seq), 0) + 1 FROM review_answers), ?, ?, ?, ?);");
  // With 3 answers saved and 5 in history_, indexes 3 and 4 are written. If the highest seq in the
  // file is 7 they get 8 and 9, as the subquery runs again for each insert.
  for (std::size_t i = savedAnswers_; i < history_.size(); ++i) {
    const Answer& a = history_[i];
    insert.BindBlob(1, a.word).BindInt(2, a.day).BindInt(3, a.grade).BindInt(4, a.interval).Run();
  }
}

// Kept apart from WriteChanges, which leaves the marks alone so that a failed write can be
// repeated in full.
void ReviewTable::ChangesSaved() {
  changedCards_.clear();
  savedAnswers_ = history_.size();
}

}  // namespace platform
