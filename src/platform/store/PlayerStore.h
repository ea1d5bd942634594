#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Database.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"
#include "platform/store/ReviewTable.h"

namespace platform {

// The player's database file with the key-value store and the named stores on one connection.
// Opening never stops the game: a file that SQLite cannot open as a database, or that fails its
// integrity check, is moved aside and what can still be read from it is copied into a fresh
// file; a folder that cannot be written gives a database in memory. Failed writes are reported,
// never thrown, and the changes stay in memory for the next save.
class PlayerStore {
 public:
  struct Problem {
    enum class Kind { Recovered, CannotWrite };
    Kind kind;
    std::string detail;  // for the log, not for the player
  };

  struct Recovery {
    std::filesystem::path aside;  // the damaged file as it was found
    int rowsKept = 0;
    std::string problem;
  };

  // ":memory:" gives a private in-memory store.
  explicit PlayerStore(const std::filesystem::path& file);
  ~PlayerStore();
  PlayerStore(const PlayerStore&) = delete;
  PlayerStore& operator=(const PlayerStore&) = delete;

  IKeyValueStore& Values() { return *values_; }
  // One store per name, shared by everyone who asks.
  NamedStore& Named(const std::string& name);
  // The review schedule of the found words.
  ReviewTable& Reviews();
  // Saves every store's changes.
  void Flush();

  // Whatever the stores save while a step lives reaches the disk in one transaction when the
  // outermost step ends, so values that belong together are never stored apart. A step left by
  // an exception writes nothing; its changes stay in memory for the next save.
  class Step {
   public:
    explicit Step(PlayerStore& store);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    Database::Batch batch_;
    int exceptions_;
  };

  const std::optional<Recovery>& recovery() const { return recovery_; }
  // False when the data lives in memory only.
  bool persistent() const { return persistent_; }

  // For files kept beside the database. Write failures are queued for the player once a run.
  void ReportRecovered(const std::string& detail);
  void ReportWriteFailure(const std::string& detail);
  // What the player has not been told yet, oldest first.
  std::vector<Problem> TakeProblems();

 private:
  void Open();
  void Recover(const std::string& problem);
  void RunInMemory(const std::string& why, const std::filesystem::path& source);
  int CopyReadableRows(const std::filesystem::path& from);

  std::filesystem::path file_;
  std::vector<Problem> problems_;
  bool saidCannotWrite_ = false;
  bool persistent_ = true;
  std::optional<Recovery> recovery_;
  std::shared_ptr<Database> db_;
  std::unique_ptr<SqliteKeyValueStore> values_;
  std::map<std::string, std::unique_ptr<NamedStore>, std::less<>> named_;
  std::unique_ptr<ReviewTable> reviews_;
};

}  // namespace platform
