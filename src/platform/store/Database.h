#pragma once

#include "platform/store/StoreError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One SQLite connection. Values only ever reach SQL through bound parameters. Not thread-safe:
// use it from one thread.
class Database {
 public:
  // Salvage reads a damaged file as far as it goes: read-only, and a file shorter than its
  // header says is read up to its end instead of refused.
  enum class Access { ReadWrite, ReadOnly, Salvage };

  // ":memory:" opens a private in-memory database. Missing parent folders are created (for
  // ReadWrite). A file that is not a database throws StoreError naming it.
  explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // For messages: the file as given.
  const std::string& Name() const { return name_; }

  // Fixed SQL only (schema, pragmas); may hold several statements.
  void Execute(const char* sql);

  // "ok", or what PRAGMA integrity_check found (its first lines). Throws only when the check
  // cannot run for another reason than damage (a lock, a failing disk).
  std::string IntegrityCheck();

  class Statement {
   public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    // Parameters count from 1, as in SQLite.
    Statement& BindInt(int index, std::int64_t value);
    Statement& BindDouble(int index, double value);
    Statement& BindNull(int index);
    // Both bind by length, so embedded NULs survive.
    Statement& BindText(int index, std::string_view value);
    Statement& BindBlob(int index, std::string_view value);

    // True while a row is available; false once done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Ready to run again with new bindings.
    void Reset();

    enum class ColumnType { Integer, Real, Text, Blob, Null };
    // Columns count from 0.
    ColumnType TypeOf(int column) const;
    bool IsNull(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    // Text or blob, read by length.
    std::string ColumnBytes(int column) const;
    // The value of another statement's column, of whatever type it has.
    Statement& BindColumnOf(int index, const Statement& from, int column);

   private:
    friend class Database;
    Statement(Database& db, sqlite3_stmt* stmt) : db_(&db), stmt_(stmt) {}
    void Check(int code) const;

    Database* db_;
    sqlite3_stmt* stmt_;
  };

  Statement Prepare(std::string_view sql);
  // Rows changed by the last statement that ran.
  int Changes() const;

  // A store that keeps its changes in memory and writes them to this database on request.
  class Writer {
   public:
    // Inside a transaction that the database opened.
    virtual void WriteChanges() = 0;
    // After that transaction committed.
    virtual void ChangesSaved() = 0;

   protected:
    ~Writer() = default;
  };

  // Writes the changes in a transaction of their own, or, while a Batch is open, joins the
  // batch. A failure leaves the changes in memory, so the next save retries them; it throws,
  // or goes to the failure handler when there is one.
  void Save(Writer& writer);
  // Now and alone, whatever batch is open: for a store about to go away.
  void SaveNow(Writer& writer);
  void Forget(Writer& writer);

  // Saves requested while a batch is open reach the disk together, in one transaction, when
  // the outermost batch commits. An uncommitted batch writes nothing; the changes stay in
  // memory for the next save.
  class Batch {
   public:
    explicit Batch(Database& db);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void Commit();

   private:
    Database& db_;
    bool committed_ = false;
  };

  // Failed saves are reported here instead of thrown.
  void OnSaveFailure(std::function<void(const StoreError&)> handler) {
    onSaveFailure_ = std::move(handler);
  }

  // BEGIN IMMEDIATE; rolls back unless Commit() ran.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    Database& db_;
    bool open_ = true;
  };

 private:
  [[noreturn]] void Fail(std::string_view action, int code) const;
  void Write(const std::vector<Writer*>& writers);

  std::string name_;
  sqlite3* db_ = nullptr;
  int batchDepth_ = 0;
  std::vector<Writer*> joined_;
  std::function<void(const StoreError&)> onSaveFailure_;
};

}  // namespace platform
