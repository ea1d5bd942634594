/*
 * Checks how the database wrapper reports failures and handles raw bytes. A helper turns a thrown
 * StoreError into its message so that the tests can compare text, and the byte and rollback test
 * runs on an in-memory database.
 */
#include "platform/store/Database.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"

#include "TempFolder.h"

#include <fstream>
#include <string>

namespace {

using platform::Database;
using platform::StoreError;
using DatabaseTest = TempFolderTest;

std::string ErrorFrom(const auto& action) {
  try {
    action();
  } catch (const StoreError& error) {
    return error.what();
  }
  return "no error";
}

TEST_F(DatabaseTest, ForeignFileGivesErrorNamingIt) {
  const auto file = Path("save.db");
  // The stream is a temporary, so the text is flushed and the file closed before anything tries to
  // open it.
  std::ofstream(file) << "{\"this is\": \"a json file, not a database at all\"}\n";
  const std::string expected =
      "Cannot open database '" + file.string() + "': file is not a database";
  // The same text is expected from the wrapper and from both stores built on it, so neither may
  // reword the error.
  EXPECT_EQ(ErrorFrom([&] { Database db(file); }), expected);
  EXPECT_EQ(ErrorFrom([&] { platform::SqliteKeyValueStore store(file); }), expected);
  EXPECT_EQ(ErrorFrom([&] { platform::NamedStore store(file, "LevelProgress"); }), expected);
}

TEST_F(DatabaseTest, BadSqlNamesTheDatabase) {
  Database db(Path("nested/deeper/a.db"));
  const std::string message = ErrorFrom([&] { db.Prepare("SELEC 1"); });
  EXPECT_NE(message.find(Path("nested/deeper/a.db").string()), std::string::npos) << message;
  EXPECT_NE(message.find("syntax error"), std::string::npos) << message;
}

TEST_F(DatabaseTest, BindsAndReadsBytesByLengthAndRollsBackUncommitted) {
  Database db(":memory:");
  db.Execute("CREATE TABLE t (v BLOB);");
  // Four bytes with a NUL inside and one at the end; reading it as a C string would give just "a".
  const std::string bytes("a\0b\0", 4);
  db.Prepare("INSERT INTO t VALUES (?);").BindBlob(1, bytes).Run();
  {
    Database::Transaction transaction(db);
    // The transaction is never committed, so leaving the block rolls this row back and the select
    // below finds one row.
    db.Prepare("INSERT INTO t VALUES (?);").BindText(1, std::string("x\0y", 3)).Run();
  }
  auto select = db.Prepare("SELECT v FROM t;");
  ASSERT_TRUE(select.Step());
  EXPECT_EQ(select.ColumnBytes(0), bytes);
  EXPECT_FALSE(select.Step());
}

}  // namespace
