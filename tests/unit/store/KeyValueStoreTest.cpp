/*
 * Checks the SQLite key-value store through its typed getters and setters. Changes are visible at
 * once in the store that made them but reach the file on Save or in the destructor, so the tests
 * open further stores on the same file to see what was really written. Other cases cover reads of
 * the wrong type, rows inserted by raw SQL, and a database shared with a named store.
 */
#include "platform/store/Database.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"

#include "TempFolder.h"

#include <chrono>
#include <limits>

namespace {

using platform::SqliteKeyValueStore;
using KeyValueStoreTest = TempFolderTest;
using Clock = std::chrono::system_clock;

TEST_F(KeyValueStoreTest, EveryTypeSurvivesReopenExactly) {
  const auto file = Path("prefs.db");
  const Clock::time_point now = Clock::now();
  // About four years before the clock's epoch, so its count is negative; storing it unsigned or in
  // whole seconds would lose it.
  const Clock::time_point old = Clock::time_point{} - std::chrono::microseconds(123456789012345);
  // A key outside ASCII, spelled as bytes so that the source file's encoding cannot change it.
  const std::string persian = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
  {
    // The block closes this store, so the reads below come from the file and not from its memory.
    SqliteKeyValueStore store(file);
    store.SetInt("coins", std::numeric_limits<std::int32_t>::min());
    // 0.1f has no exact binary form, so the equality checks pass only if the stored value keeps
    // each bit of the float.
    store.SetFloat("volume", 0.1f);
    store.SetBool("muted", true);
    store.SetString(persian, std::string("a\0b", 3));
    store.SetDateTime("last-played", now);
    store.SetDateTime("epoch-before", old);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);  // visible before saving
    store.Save();
  }
  SqliteKeyValueStore store(file);
  EXPECT_EQ(store.GetInt("coins"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_TRUE(store.GetBool("muted"));
  EXPECT_EQ(store.GetString(persian), std::string("a\0b", 3));
  EXPECT_EQ(store.GetDateTime("last-played"), now);
  EXPECT_EQ(store.GetDateTime("epoch-before"), old);
}

TEST_F(KeyValueStoreTest, OtherTypeOrMissingKeyGivesFallback) {
  const auto file = Path("prefs.db");
  { SqliteKeyValueStore(file).SetString("level", "7"); }  // the destructor saves
  SqliteKeyValueStore store(file);
  EXPECT_TRUE(store.HasKey("level"));
  // The text "7" is not parsed as a number; a value of another type counts as absent for this
  // getter.
  EXPECT_EQ(store.GetInt("level", -1), -1);
  EXPECT_EQ(store.GetFloat("level", 2.5f), 2.5f);
  EXPECT_EQ(store.GetBool("level", true), true);
  EXPECT_EQ(store.GetDateTime("level"), Clock::time_point{});
  EXPECT_EQ(store.GetString("level"), "7");
  EXPECT_EQ(store.GetString("missing", "none"), "none");
  // The new value replaces the text under the same key, so the string getter now falls back.
  store.SetBool("level", false);  // a key may change type
  EXPECT_EQ(store.GetString("level", "gone"), "gone");
  EXPECT_FALSE(store.GetBool("level", true));
}

TEST_F(KeyValueStoreTest, AnIntegerRowIsReadForWhatItHoldsNeverWrapped) {
  struct Case {
    const char* stored;  // SQL of the value column of an integer row
    std::int32_t asInt;  // GetInt with fallback -1
    const char* asText;  // GetString, when the row is not a number
    float asFloat;       // GetFloat with fallback -1
  };
  // Integers beyond 32 bits are clamped to the nearest limit. Cutting to the low 32 bits would
  // turn 4294967303 into 7 and -1099511627776, which is -2^40, into 0. GetFloat gives its fallback
  // for whole numbers here but reads 2.5 from the same kind of row.
  const Case cases[] = {
      {"2147483647", std::numeric_limits<std::int32_t>::max(), "", -1},
      {"2147483648", std::numeric_limits<std::int32_t>::max(), "", -1},
      {"4294967303", std::numeric_limits<std::int32_t>::max(), "", -1},  // 2^32 + 7, not 7
      {"-1099511627776", std::numeric_limits<std::int32_t>::min(), "", -1},
      {"2.5", -1, "", 2.5f},  // a fraction stays a fraction
      {"'abc'", -1, "abc", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const auto file = Path("prefs.db");
    // The cases share one file name, so the previous case's row has to go first. Opening and
    // saving an empty store then provides the table that the INSERT needs.
    std::filesystem::remove(file);
    { SqliteKeyValueStore(file).Save(); }
    {
      platform::Database db(file);
      // The value is spliced in as SQL rather than bound, so SQLite gives it the type of the
      // literal: integer, real or text, while kind stays 0.
      db.Execute(("INSERT INTO key_values (key, kind, value) VALUES ('coin', 0, " +
                  std::string(c.stored) + ");")
                     .c_str());
    }
    SqliteKeyValueStore store(file);
    EXPECT_TRUE(store.HasKey("coin"));
    EXPECT_EQ(store.GetInt("coin", -1), c.asInt);
    EXPECT_EQ(store.GetString("coin"), c.asText);
    EXPECT_EQ(store.GetFloat("coin", -1), c.asFloat);
  }
}

TEST_F(KeyValueStoreTest, ChangesReachTheFileOnlyOnSave) {
  const auto file = Path("prefs.db");
  // Each call opens a separate store on the file, so it sees saved changes and none of those still
  // pending in the store under test.
  auto reopened = [&] { return std::make_unique<SqliteKeyValueStore>(file); };

  SqliteKeyValueStore store(file);
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  EXPECT_FALSE(reopened()->HasKey("a"));
  store.Save();
  EXPECT_EQ(reopened()->GetInt("b"), 2);

  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  // Deletions wait as well: the store already hides the key while the file still has it.
  EXPECT_TRUE(reopened()->HasKey("a"));
  store.Save();
  EXPECT_FALSE(reopened()->HasKey("a"));

  store.DeleteAll();
  // Set after the wipe, so the save has to apply the two in that order; the other way round would
  // lose "c".
  store.SetInt("c", 3);
  EXPECT_TRUE(reopened()->HasKey("b"));
  store.Save();
  const auto after = reopened();
  EXPECT_FALSE(after->HasKey("b"));
  EXPECT_EQ(after->GetInt("c"), 3);
}

TEST_F(KeyValueStoreTest, SharesItsFileWithNamedStores) {
  auto db = std::make_shared<platform::Database>(Path("game.db"));
  {
    SqliteKeyValueStore prefs(db);
    platform::NamedStore progress(db, "LevelProgress");
    prefs.SetInt("x", 1);
    progress.Set("x", "done");
    prefs.Save();
    progress.Save();
    // Not followed by a Save: the destructor writes it at the end of the block. The same key "x"
    // in the named store must outlive it.
    prefs.DeleteAll();
  }
  EXPECT_FALSE(SqliteKeyValueStore(db).HasKey("x"));
  EXPECT_EQ(platform::NamedStore(db, "LevelProgress").Get("x"), "done");
}

}  // namespace
