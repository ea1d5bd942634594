#pragma once

#include "platform/store/StoreError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One SQLite connection. Values only ever reach SQL through bound parameters. Not thread-safe:
// use it from one thread.
class Database {
 public:
  // ":memory:" opens a private in-memory database. Missing parent folders are created. A file
  // that is not a database throws StoreError naming it.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // For messages: the file as given.
  const std::string& Name() const { return name_; }

  // Fixed SQL only (schema, pragmas); may hold several statements.
  void Execute(const char* sql);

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

    // Columns count from 0.
    bool IsNull(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    // Text or blob, read by length.
    std::string ColumnBytes(int column) const;

   private:
    friend class Database;
    Statement(Database& db, sqlite3_stmt* stmt) : db_(&db), stmt_(stmt) {}
    void Check(int code) const;

    Database* db_;
    sqlite3_stmt* stmt_;
  };

  Statement Prepare(std::string_view sql);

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

  std::string name_;
  sqlite3* db_ = nullptr;
};

}  // namespace platform
