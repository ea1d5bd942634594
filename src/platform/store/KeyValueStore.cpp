/*
 * Keeps typed values in memory and mirrors them in the key_values table. Opening creates the table
 * and loads its rows into values_; getters and setters then work on that map alone. Save() hands
 * the store to the database, which calls back WriteChanges() inside a transaction and
 * ChangesSaved() once it has committed. The kind column records which variant alternative a value
 * had, so that loading can rebuild the same one.
 */
#include "platform/store/KeyValueStore.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <type_traits>

#include "platform/log/Log.h"

namespace platform {
namespace {

// These numbers are both the variant's indexes and the values of the kind column. The assertions
// below stop the build if the two drift apart, since reordered alternatives would make existing
// rows load as the wrong type.
enum Kind : std::int64_t { kInt = 0, kFloat = 1, kBool = 2, kText = 3, kDateTime = 4 };
static_assert(
    std::is_same_v<std::variant_alternative_t<kInt, IKeyValueStore::Value>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloat, IKeyValueStore::Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kBool, IKeyValueStore::Value>, bool>);
static_assert(
    std::is_same_v<std::variant_alternative_t<kText, IKeyValueStore::Value>, std::string>);
static_assert(std::is_same_v<std::variant_alternative_t<kDateTime, IKeyValueStore::Value>,
                             IKeyValueStore::TimePoint>);

using Nanoseconds = std::chrono::duration<std::int64_t, std::nano>;

void BindValue(Database::Statement& insert, int index, const IKeyValueStore::Value& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // Bound by length as a blob, so text with embedded NULs comes back unchanged through
          // ColumnBytes.
          insert.BindBlob(index, v);
        } else if constexpr (std::is_same_v<T, float>) {
          insert.BindDouble(index, v);
        } else if constexpr (std::is_same_v<T, IKeyValueStore::TimePoint>) {
          // Stored as nanoseconds since the epoch whatever the clock's own tick is: 1.5 seconds
          // after the epoch becomes 1500000000. Load() converts back to the clock's duration.
          insert.BindInt(index,
                         std::chrono::duration_cast<Nanoseconds>(v.time_since_epoch()).count());
        } else {
          insert.BindInt(index, v);
        }
      },
      value);
}

}  // namespace

// Safe to repeat, as IF NOT EXISTS keeps a table that is already there. The value column has no
// declared type, so SQLite stores each value with the type it was bound with. WITHOUT ROWID puts
// the rows in an index b-tree, which is where ScanIndexPages looks for them.
void SqliteKeyValueStore::CreateTable(Database& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS key_values ("
      "key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;");
}

SqliteKeyValueStore::SqliteKeyValueStore(std::shared_ptr<Database> db) : db_(std::move(db)) {
  CreateTable(*db_);
  Load();
}

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& file)
    : SqliteKeyValueStore(std::make_shared<Database>(file)) {}

// SaveNow instead of Save, because a save that joined an open batch would be written only after
// this object is gone. Forget stands outside the try so that it also runs after a failed save, and
// the database is left with no pointer to this store. Exceptions end in the log, since one leaving
// a destructor would end the program.
SqliteKeyValueStore::~SqliteKeyValueStore() {
  try {
    if (values_.HasChanges()) db_->SaveNow(*this);
  } catch (const std::exception& error) {
    log::Error("Key-value store lost its unsaved changes: ", error.what());
  }
  db_->Forget(*this);
}

void SqliteKeyValueStore::Load() {
  auto select = db_->Prepare("SELECT key, kind, value FROM key_values;");
  while (select.Step()) {
    std::string key = select.ColumnBytes(0);
    switch (select.ColumnInt(1)) {
      case kInt:
        LoadInt(std::move(key), select);
        break;
      case kFloat:
        values_.Load(std::move(key), Value(std::in_place_index<kFloat>,
                                           static_cast<float>(select.ColumnDouble(2))));
        break;
      case kBool:
        values_.Load(std::move(key), Value(std::in_place_index<kBool>, select.ColumnInt(2) != 0));
        break;
      case kText:
        values_.Load(std::move(key), Value(std::in_place_index<kText>, select.ColumnBytes(2)));
        break;
      case kDateTime:
        values_.Load(std::move(key),
                     Value(std::in_place_index<kDateTime>,
                           TimePoint(std::chrono::duration_cast<TimePoint::duration>(
                               Nanoseconds(select.ColumnInt(2))))));
        break;
      default:
        // Written by a newer build; leave the row alone rather than guess.
        log::Warning("Database '", db_->Name(), "': skipping key of unknown kind ",
                     select.ColumnInt(1));
        break;
    }
  }
}

// An integer row is trusted only as far as it holds an integer: a value beyond 32 bits reads
// as the nearest one (never wrapped), and a row holding a number of another type or text keeps
// that type, so the reader sees it is not an integer instead of reading 0.
void SqliteKeyValueStore::LoadInt(std::string key, const Database::Statement& row) {
  using Type = Database::Statement::ColumnType;
  switch (row.TypeOf(2)) {
    case Type::Integer: {
      const std::int64_t stored = row.ColumnInt(2);
      // Clamped while still 64 bits wide, then narrowed: 3000000000 becomes 2147483647. The
      // comparison below is also made in 64 bits, so it differs only when the clamp changed
      // something.
      const auto value = static_cast<std::int32_t>(
          std::clamp<std::int64_t>(stored, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()));
      if (value != stored)
        log::Warning("Database '", db_->Name(), "': key '", key, "' holds ", stored,
                     ", beyond a 32-bit integer; read as ", value);
      // The key is moved only here, after the warning has used it.
      values_.Load(std::move(key), Value(std::in_place_index<kInt>, value));
      break;
    }
    // A row of kind 0 that holds 2.5 becomes a float, so GetInt returns its fallback while
    // GetFloat returns 2.5.
    case Type::Real:
      values_.Load(std::move(key),
                   Value(std::in_place_index<kFloat>, static_cast<float>(row.ColumnDouble(2))));
      break;
    case Type::Text:
    case Type::Blob:
      values_.Load(std::move(key), Value(std::in_place_index<kText>, row.ColumnBytes(2)));
      break;
    case Type::Null:
      log::Warning("Database '", db_->Name(), "': key '", key, "' holds no value; skipped");
      break;
  }
}

void SqliteKeyValueStore::Save() {
  if (values_.HasChanges()) db_->Save(*this);
}

// Both statements are prepared once and bound again for each change. INSERT OR REPLACE serves new
// and existing keys alike, and value.index() supplies the kind number that Load() switches on.
void SqliteKeyValueStore::WriteChanges() {
  auto upsert =
      db_->Prepare("INSERT OR REPLACE INTO key_values (key, kind, value) VALUES (?, ?, ?);");
  auto erase = db_->Prepare("DELETE FROM key_values WHERE key = ?;");
  values_.Replay([&] { db_->Execute("DELETE FROM key_values;"); },
                 [&](const std::string& key, const Value& value) {
                   upsert.BindBlob(1, key).BindInt(2, static_cast<std::int64_t>(value.index()));
                   BindValue(upsert, 3, value);
                   upsert.Run();
                 },
                 [&](const std::string& key) { erase.BindBlob(1, key).Run(); });
}

}  // namespace platform
