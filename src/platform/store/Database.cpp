/*
 * Wraps one SQLite connection: it opens and probes the file, prepares statements, and writes
 * changes in transactions, turning SQLite failures into StoreError with a kind. Save writes at
 * once, or inside a Batch only notes the writer until the outermost batch commits. Both routes end
 * in Write, which runs its writers in a single transaction. Statements, transactions and batches
 * refer back to the Database, so it must outlive them.
 */
#include "platform/store/Database.h"

#include "platform/log/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <system_error>
#include <utility>

namespace platform {
namespace {

StoreError::Kind KindOf(int code) {
  // Extended codes keep the primary code in the low byte: SQLITE_IOERR_WRITE is 778, or 0x30A, and
  // the mask leaves 0x0A, SQLITE_IOERR. A busy database falls under Other.
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return StoreError::Kind::Damaged;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_IOERR:
      return StoreError::Kind::CannotWrite;
    default:
      return StoreError::Kind::Other;
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) : name_(file.string()) {
  const bool readOnly = access != Access::ReadWrite;
  if (!readOnly && name_ != ":memory:" && file.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
      throw StoreError("Cannot create the folder for database '" + name_ + "': " + error.message());
  }
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int code = sqlite3_open_v2(name_.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails; it holds the message and
    // still has to be closed. Only when it could not be allocated is the pointer null, and closing
    // null does nothing.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("Cannot open database '" + name_ + "': " + message, KindOf(code));
  }
  sqlite3_extended_result_codes(db_, 1);
  // Waits up to two seconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  // With writable_schema on, SQLite tolerates schema errors that would otherwise make the file
  // unusable. It has to be set before the query below, which loads the schema.
  if (access == Access::Salvage)
    sqlite3_exec(db_, "PRAGMA writable_schema = ON;", nullptr, nullptr, nullptr);
  // SQLite reads the header lazily; touch the schema now so a foreign file fails here, by name.
  const int touched =
      sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
  if (touched != SQLITE_OK) {
    // Copied before closing, because the text belongs to the connection.
    std::string message = sqlite3_errmsg(db_);
    sqlite3_close(db_);
    db_ = nullptr;
    // The statement is fixed, so a plain error here ("unsupported file format": header bytes
    // no SQLite writes) comes from the file: it is damage, not a reason to stop saving.
    const auto kind =
        (touched & 0xff) == SQLITE_ERROR ? StoreError::Kind::Damaged : KindOf(touched);
    throw StoreError("Cannot open database '" + name_ + "': " + message, kind);
  }
}

Database::~Database() {
  sqlite3_close(db_);
}

// Always throws. The message describes the latest call on the connection, so nothing else may use
// the connection between the failing call and this one.
void Database::Fail(std::string_view action, int code) const {
  std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  throw StoreError("Database '" + name_ + "': " + std::string(action) + " failed: " + message,
                   KindOf(code));
}

int Database::Changes() const {
  return sqlite3_changes(db_);
}

// Returns "ok" for a sound database, otherwise up to 8 findings joined by "; ". Damage bad enough
// to stop the check becomes the answer too, while other errors are thrown on.
std::string Database::IntegrityCheck() {
  try {
    auto check = Prepare("PRAGMA integrity_check(8);");
    std::string found;
    while (check.Step()) {
      if (!found.empty()) found += "; ";
      found += check.ColumnBytes(0);
    }
    return found.empty() ? std::string("no answer from the integrity check") : found;
  } catch (const StoreError& error) {
    if (error.kind() != StoreError::Kind::Damaged) throw;
    return error.what();
  }
}

void Database::Save(Writer& writer) {
  if (batchDepth_ > 0) {
    // Saving A, B, A in one batch writes A and B once each, in that order. The pointers are not
    // owned: a writer destroyed before the batch commits must be taken out with Forget.
    if (std::find(joined_.begin(), joined_.end(), &writer) == joined_.end())
      joined_.push_back(&writer);
    return;
  }
  Write({&writer});
}

void Database::SaveNow(Writer& writer) {
  Write({&writer});
}

void Database::Forget(Writer& writer) {
  std::erase(joined_, &writer);
}

// When a writer or the commit throws, the Transaction is destroyed, and so rolled back, before the
// catch block runs; the failure callback therefore never sees it open. Without a callback the
// error goes to the caller.
void Database::Write(const std::vector<Writer*>& writers) {
  try {
    Transaction transaction(*this);
    for (Writer* writer : writers) writer->WriteChanges();
    transaction.Commit();
  } catch (const StoreError& error) {
    if (!onSaveFailure_) throw;
    onSaveFailure_(error);
    return;
  }
  // Reached only after a successful commit, so writers whose changes were rolled back are not told
  // they were saved.
  for (Writer* writer : writers) writer->ChangesSaved();
}

Database::Batch::Batch(Database& db) : db_(db) {
  ++db_.batchDepth_;
}

Database::Batch::~Batch() {
  // An outermost batch left without Commit discards the saves it collected. An inner one leaves
  // them to the batch around it.
  if (--db_.batchDepth_ == 0 && !committed_) db_.joined_.clear();
}

void Database::Batch::Commit() {
  if (committed_) return;
  committed_ = true;
  // The depth still counts this batch, so with two nested the inner Commit sees 2 and returns, and
  // the outer sees 1 and writes.
  if (db_.batchDepth_ != 1) return;  // the outermost batch writes
  std::vector<Writer*> writers;
  writers.swap(db_.joined_);
  if (!writers.empty()) db_.Write(writers);
}

void Database::Execute(const char* sql) {
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Fail(std::string("running \"") + sql + "\"", code);
}

Database::Statement Database::Prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  const int code =
      sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (code != SQLITE_OK) Fail("preparing \"" + std::string(sql) + "\"", code);
  return Statement(*this, stmt);
}

// The source is left with null, which finalize ignores, so the statement is finalized once.
Database::Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

Database::Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

void Database::Statement::Check(int code) const {
  if (code != SQLITE_OK) db_->Fail(std::string("running \"") + sqlite3_sql(stmt_) + "\"", code);
}

namespace {

int SizeOf(std::string_view value) {
  // SQLite takes lengths as int. A size of 3000000000 would wrap to a negative number, which for
  // text means "read up to the terminator".
  if (value.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw StoreError("value too large for the database");
  return static_cast<int>(value.size());
}

}  // namespace

// Parameters count from 1, whereas the columns read below count from 0.
Database::Statement& Database::Statement::BindInt(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(stmt_, index, value));
  return *this;
}

Database::Statement& Database::Statement::BindDouble(int index, double value) {
  Check(sqlite3_bind_double(stmt_, index, value));
  return *this;
}

Database::Statement& Database::Statement::BindNull(int index) {
  Check(sqlite3_bind_null(stmt_, index));
  return *this;
}

Database::Statement& Database::Statement::BindText(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go away right after
  // the call.
  Check(sqlite3_bind_text(stmt_, index, value.data(), SizeOf(value), SQLITE_TRANSIENT));
  return *this;
}

// A zero-length blob still needs a non-null pointer, or SQLite stores NULL.
Database::Statement& Database::Statement::BindBlob(int index, std::string_view value) {
  static const char kEmpty = 0;
  const char* data = value.empty() ? &kEmpty : value.data();
  Check(sqlite3_bind_blob(stmt_, index, data, SizeOf(value), SQLITE_TRANSIENT));
  return *this;
}

Database::Statement& Database::Statement::BindColumnOf(int index, const Statement& from,
                                                       int column) {
  // Carries over the value with its own type, so copying a row needs no switch on TypeOf. `from`
  // must be standing on a row.
  Check(sqlite3_bind_value(stmt_, index, sqlite3_column_value(from.stmt_, column)));
  return *this;
}

bool Database::Statement::Step() {
  const int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Check(code);
  return false;
}

void Database::Statement::Run() {
  while (Step()) {
  }
  Reset();
}

void Database::Statement::Reset() {
  // The result is ignored because reset only repeats the error of the last step. Bindings survive
  // a reset, so they are cleared separately; a parameter not bound again is then NULL.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

bool Database::Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// Ask before reading the column: a read that converts the value leaves its reported type
// undefined.
Database::Statement::ColumnType Database::Statement::TypeOf(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      return ColumnType::Integer;
    case SQLITE_FLOAT:
      return ColumnType::Real;
    case SQLITE_TEXT:
      return ColumnType::Text;
    case SQLITE_BLOB:
      return ColumnType::Blob;
    default:
      return ColumnType::Null;
  }
}

// SQLite converts instead of failing: NULL reads as 0 and the text "12ab" as 12.
std::int64_t Database::Statement::ColumnInt(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double Database::Statement::ColumnDouble(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string Database::Statement::ColumnBytes(int column) const {
  // Ask for the blob first: that fixes the representation before the size is read.
  const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  // NULL and a zero-length value both come back empty; IsNull tells them apart.
  if (!data || size <= 0) return {};
  return std::string(data, static_cast<std::size_t>(size));
}

Database::Transaction::Transaction(Database& db) : db_(db) {
  // IMMEDIATE takes the write lock now, so a busy database fails here and not halfway through the
  // writes.
  db_.Execute("BEGIN IMMEDIATE;");
}

Database::Transaction::~Transaction() {
  if (!open_) return;
  // Logged instead of thrown, because this may run while another exception is unwinding.
  if (sqlite3_exec(db_.db_, "ROLLBACK;", nullptr, nullptr, nullptr) != SQLITE_OK)
    log::Error("Database '", db_.Name(), "': rollback failed: ", sqlite3_errmsg(db_.db_));
}

void Database::Transaction::Commit() {
  db_.Execute("COMMIT;");
  // Cleared only once COMMIT has succeeded; if it throws, the destructor still rolls back.
  open_ = false;
}

}  // namespace platform
