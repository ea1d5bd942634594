#include "platform/store/PlayerStore.h"

#include <chrono>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/log/Log.h"
#include "platform/store/Files.h"
#include "platform/store/PageScan.h"

namespace platform {
namespace {

// The tables the stores keep, with their primary keys: rows are copied in key order, so a scan
// stopped by a damaged page can start again from the other end.
struct Table {
  const char* name;
  const char* columns;  // the key columns first
  int columnCount;
  int keyCount;
  // Also serves as the left side of the row comparison in CopyTable, so it must stay a plain
  // column list without directions.
  const char* ascending;
  const char* descending;
};
constexpr Table kTables[] = {
    {"key_values", "key, kind, value", 3, 1, "key", "key DESC"},
    {"named_values", "store, key, value", 3, 2, "store, key", "store DESC, key DESC"},
    {"review_cards", "word, interval, ease, due, repetitions, lapses", 6, 1, "word", "word DESC"},
    {"review_answers", "seq, word, day, grade, interval", 5, 1, "seq", "seq DESC"},
};
// The shape of the rows CopyScannedRows tells apart.
constexpr int kColumnCount = 3;

void CreateTables(Database& db) {
  auto count = db.Prepare("SELECT count(*) FROM sqlite_master;");
  const bool fresh = count.Step() && count.ColumnInt(0) == 0;
  // A new player's file gets all its tables in one commit; an existing one needs no write.
  std::optional<Database::Transaction> transaction;
  if (fresh) transaction.emplace(db);
  SqliteKeyValueStore::CreateTable(db);
  NamedStore::CreateTable(db);
  ReviewTable::CreateTables(db);
  if (transaction) transaction->Commit();
}

// A commit then reaches the operating system without waiting for the disk: it survives the
// process being killed at any moment, and only a power cut can take the last commits (never the
// file's consistency). Where the folder refuses the journal's files the default one stays.
void UseWriteAheadLog(Database& db) {
  try {
    db.Execute("PRAGMA journal_mode = WAL;");
    db.Execute("PRAGMA synchronous = NORMAL;");
  } catch (const StoreError& error) {
    log::Debug("player data keeps its rollback journal: ", error.what());
  }
}

int CopyTable(Database& from, Database& to, const Table& table) {
  const std::string select = std::string("SELECT ") + table.columns + " FROM " + table.name;
  std::string marks = "?";
  for (int i = 1; i < table.columnCount; ++i) marks += ", ?";
  auto insert = to.Prepare(std::string("INSERT OR IGNORE INTO ") + table.name + " (" +
                           table.columns + ") VALUES (" + marks + ");");
  int copied = 0;
  std::vector<std::string> last;
  auto copy = [&](Database::Statement& rows, bool remember) {
    while (rows.Step()) {
      for (int i = 0; i < table.columnCount; ++i) insert.BindColumnOf(i + 1, rows, i);
      insert.Run();
      copied += to.Changes();
      if (!remember) continue;
      last.clear();
      for (int k = 0; k < table.keyCount; ++k) last.push_back(rows.ColumnBytes(k));
    }
  };
  try {
    auto up = from.Prepare(select + " ORDER BY " + table.ascending + ";");
    copy(up, true);
    return copied;
  } catch (const StoreError& error) {
    log::Warning("player data: reading ", table.name, " stopped: ", error.what());
  }
  try {
    std::string sql = select;
    if (!last.empty()) {
      sql += std::string(" WHERE (") + table.ascending + ") > (?";
      for (int k = 1; k < table.keyCount; ++k) sql += ", ?";
      sql += ")";
    }
    auto down = from.Prepare(sql + " ORDER BY " + table.descending + ";");
    for (std::size_t k = 0; k < last.size(); ++k) down.BindBlob(static_cast<int>(k) + 1, last[k]);
    copy(down, false);
  } catch (const StoreError& error) {
    log::Warning("player data: reading ", table.name, " from the end stopped: ", error.what());
  }
  return copied;
}

void Bind(Database::Statement& insert, int index, const ScannedValue& value) {
  switch (value.type) {
    case ScannedValue::Type::Null:
      insert.BindNull(index);
      break;
    case ScannedValue::Type::Integer:
      insert.BindInt(index, value.integer);
      break;
    case ScannedValue::Type::Real:
      insert.BindDouble(index, value.real);
      break;
    case ScannedValue::Type::Bytes:
      insert.BindBlob(index, value.bytes);
      break;
  }
}

bool IsInteger(const ScannedValue& v) {
  return v.type == ScannedValue::Type::Integer;
}
// SQLite may keep a whole REAL as an integer on the page.
bool IsNumber(const ScannedValue& v) {
  return IsInteger(v) || v.type == ScannedValue::Type::Real;
}
bool IsBytes(const ScannedValue& v) {
  return v.type == ScannedValue::Type::Bytes;
}

// Rows the tree no longer leads to, told apart by their shape: a key-value row holds a kind
// number where a named row holds its key; a review card has six columns, an answer five.
int CopyScannedRows(std::string_view file, Database& to) {
  auto values = to.Prepare("INSERT OR IGNORE INTO key_values (key, kind, value) VALUES (?, ?, ?);");
  auto named =
      to.Prepare("INSERT OR IGNORE INTO named_values (store, key, value) VALUES (?, ?, ?);");
  auto cards = to.Prepare(
      "INSERT OR IGNORE INTO review_cards (word, interval, ease, due, repetitions, lapses) "
      "VALUES (?, ?, ?, ?, ?, ?);");
  auto answers = to.Prepare(
      "INSERT OR IGNORE INTO review_answers (seq, word, day, grade, interval) "
      "VALUES (?, ?, ?, ?, ?);");
  int copied = 0;
  for (const auto& row : ScanIndexPages(file)) {
    Database::Statement* insert = nullptr;
    if (row.size() == kColumnCount && IsBytes(row[0])) {
      if (IsInteger(row[1]) && row[1].integer >= 0 && row[1].integer <= 4)
        insert = &values;
      else if (IsBytes(row[1]) && IsBytes(row[2]))
        insert = &named;
    } else if (row.size() == 6 && IsBytes(row[0]) && IsInteger(row[1]) && IsNumber(row[2]) &&
               IsInteger(row[3]) && IsInteger(row[4]) && IsInteger(row[5])) {
      insert = &cards;
    } else if (row.size() == 5 && IsInteger(row[0]) && IsBytes(row[1]) && IsInteger(row[2]) &&
               IsInteger(row[3]) && IsInteger(row[4])) {
      insert = &answers;
    }
    if (!insert) continue;
    for (std::size_t i = 0; i < row.size(); ++i) Bind(*insert, static_cast<int>(i) + 1, row[i]);
    insert->Run();
    copied += to.Changes();
  }
  return copied;
}

// Appends to the full name, as SQLite does for its side files: "player.db" gives "player.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// For "player.db" and a clock at 1000 seconds this gives "player-damaged-1000.db", then
// "player-damaged-1000-2.db" if that is taken, so an earlier copy is not overwritten.
std::filesystem::path AsidePath(const std::filesystem::path& file) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  const std::string base = file.stem().string() + "-damaged-" + std::to_string(stamp);
  std::filesystem::path aside = file.parent_path() / (base + file.extension().string());
  std::error_code ignored;
  for (int n = 2; std::filesystem::exists(aside, ignored); ++n)
    aside = file.parent_path() / (base + "-" + std::to_string(n) + file.extension().string());
  return aside;
}

}  // namespace

// Open() comes first because it may replace db_ on its way, and both the failure handler and the
// store must belong to the final connection.
PlayerStore::PlayerStore(const std::filesystem::path& file) : file_(file) {
  Open();
  db_->OnSaveFailure([this](const StoreError& error) { ReportWriteFailure(error.what()); });
  values_ = std::make_unique<SqliteKeyValueStore>(db_);
}

PlayerStore::~PlayerStore() {
  try {
    Flush();
  } catch (const std::exception& error) {
    log::Error("player data: ", error.what());
  }
  // Back to a file that reads without its write-ahead files (from a folder made read-only
  // since, say); this also folds the log into the file. While another process has the file open
  // it stays as it is, without waiting for that process.
  try {
    if (persistent_) db_->Execute("PRAGMA busy_timeout = 0; PRAGMA journal_mode = DELETE;");
  } catch (const std::exception& error) {
    log::Debug("player data: ", error.what());
  }
}

void PlayerStore::Open() {
  if (file_ == ":memory:") {
    db_ = std::make_shared<Database>(file_);
    persistent_ = false;
    return;
  }
  std::string problem;
  try {
    auto db = std::make_shared<Database>(file_);
    problem = db->IntegrityCheck();
    if (problem == "ok") {
      UseWriteAheadLog(*db);
      // Every table now, so that no later store has to write to a folder that may refuse it.
      CreateTables(*db);
      db_ = std::move(db);
      return;
    }
  } catch (const StoreError& error) {
    if (error.kind() != StoreError::Kind::Damaged) {
      RunInMemory(error.what(), file_);
      return;
    }
    problem = error.what();
  }
  Recover(problem);
}

void PlayerStore::Recover(const std::string& problem) {
  const std::filesystem::path aside = AsidePath(file_);
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  if (error) {
    RunInMemory(problem + "; it cannot be moved aside: " + error.message(), file_);
    return;
  }
  // A journal left beside a damaged file belongs to it.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (std::filesystem::exists(WithSuffix(file_, suffix), error))
      std::filesystem::rename(WithSuffix(file_, suffix), WithSuffix(aside, suffix), error);
  }
  recovery_ = Recovery{aside, 0, problem};
  try {
    db_ = std::make_shared<Database>(file_);
    UseWriteAheadLog(*db_);
    CreateTables(*db_);
    recovery_->rowsKept = CopyReadableRows(aside);
  } catch (const StoreError& fresh) {
    RunInMemory(fresh.what(), aside);
  }
  log::Error("player data: '", file_.string(), "' was damaged (", problem, "); it is kept as '",
             aside.string(), "' and ", recovery_->rowsKept, " readable entries were copied");
  problems_.push_back({Problem::Kind::Recovered, problem});
}

void PlayerStore::RunInMemory(const std::string& why, const std::filesystem::path& source) {
  persistent_ = false;
  db_ = std::make_shared<Database>(":memory:");
  CreateTables(*db_);
  int rows = 0;
  std::error_code ignored;
  if (std::filesystem::exists(source, ignored)) {
    try {
      rows = CopyReadableRows(source);
    } catch (const StoreError& error) {
      log::Warning("player data: ", error.what());
    }
  }
  if (recovery_) recovery_->rowsKept = rows;
  ReportWriteFailure(why + "; playing on with " + std::to_string(rows) +
                     " entries in memory, nothing is saved this run");
}

// First through SQLite, as far as the tree can be walked; then whatever else the pages hold.
int PlayerStore::CopyReadableRows(const std::filesystem::path& from) {
  // Both ways of reading share one transaction, and an exception that leaves this method rolls
  // back all of it.
  int kept = 0;
  Database::Transaction transaction(*db_);
  try {
    Database source(from, Database::Access::Salvage);
    for (const Table& table : kTables) kept += CopyTable(source, *db_, table);
  } catch (const StoreError& error) {
    log::Warning("player data: SQLite reads nothing from '", from.string(), "': ", error.what());
  }
  // Runs even if SQLite could read the file, as pages cut off from the tree may still hold rows.
  try {
    kept += CopyScannedRows(ReadFile(from), *db_);
  } catch (const FileError& error) {
    log::Warning("player data: ", error.what());
  }
  transaction.Commit();
  return kept;
}

// Created on first use and then reused, so all callers of one name share the same unsaved changes
// instead of overwriting each other's.
NamedStore& PlayerStore::Named(const std::string& name) {
  auto it = named_.find(name);
  if (it == named_.end()) it = named_.emplace(name, std::make_unique<NamedStore>(db_, name)).first;
  return *it->second;
}

ReviewTable& PlayerStore::Reviews() {
  if (!reviews_) reviews_ = std::make_unique<ReviewTable>(db_);
  return *reviews_;
}

void PlayerStore::Flush() {
  Database::Batch batch(*db_);
  values_->Save();
  for (auto& [name, store] : named_) store->Save();
  if (reviews_) reviews_->Save();
  batch.Commit();
}

PlayerStore::Step::Step(PlayerStore& store)
    : batch_(*store.db_), exceptions_(std::uncaught_exceptions()) {}

PlayerStore::Step::~Step() {
  // A higher count than at the start means an exception is leaving the step, so the batch stays
  // uncommitted. Comparing counts instead of testing for zero matters in cleanup code: a step that
  // begins and ends during another unwinding sees 1 both times and still commits.
  if (std::uncaught_exceptions() != exceptions_) return;
  try {
    batch_.Commit();
  } catch (const std::exception& error) {
    log::Error("player data: a step was not stored: ", error.what());
  }
}

void PlayerStore::ReportRecovered(const std::string& detail) {
  problems_.push_back({Problem::Kind::Recovered, detail});
}

// Only the first failure is queued and logged as an error; later ones go to the debug log, so a
// full disk does not raise a problem at every save. TakeProblems() does not clear the flag.
void PlayerStore::ReportWriteFailure(const std::string& detail) {
  if (saidCannotWrite_) {
    log::Debug("player data not written: ", detail);
    return;
  }
  saidCannotWrite_ = true;
  log::Error("player data not written: ", detail);
  problems_.push_back({Problem::Kind::CannotWrite, detail});
}

// Leaves an empty list behind, so each problem is handed out once.
std::vector<PlayerStore::Problem> PlayerStore::TakeProblems() {
  return std::exchange(problems_, {});
}

}  // namespace platform
