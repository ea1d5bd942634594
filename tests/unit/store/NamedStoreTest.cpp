/*
 * Checks the named store, which keeps string pairs under a store name inside a shared database
 * file. Keys and values count by length, not up to the first NUL, and changes stay pending until
 * that store is saved.
 */
#include "platform/store/NamedStore.h"

#include "TempFolder.h"

#include <string>
#include <vector>

namespace {

using platform::NamedStore;
using NamedStoreTest = TempFolderTest;
using namespace std::string_literals;

TEST_F(NamedStoreTest, KeysDifferingAfterNulAreDistinctAndSurviveReopen) {
  const auto file = Path("game.db");
  {
    NamedStore store(file, "LevelProgress");
    // The s suffix keeps the full length. Without it both keys would end at the NUL and become
    // "a".
    store.Set("a\0b"s, "first\0one"s);
    store.Set("a\0c"s, "second"s);
    store.Set("a", "");
    store.Save();
  }
  NamedStore store(file, "LevelProgress");
  // The keys come back sorted, with the shorter "a" before those that extend it.
  EXPECT_EQ(store.Keys(), (std::vector{"a"s, "a\0b"s, "a\0c"s}));
  EXPECT_EQ(store.Get("a\0b"s), "first\0one"s);
  EXPECT_EQ(store.Get("a\0c"s), "second");
  EXPECT_EQ(store.Get("a"), "");  // empty, not missing
  // Two characters long and never set, so it must not be taken for "a".
  EXPECT_EQ(store.Get("a\0"s), std::nullopt);
}

TEST_F(NamedStoreTest, ChangesReachTheFileOnlyOnSaveAndStayInTheirStore) {
  const auto file = Path("game.db");
  auto db = std::make_shared<platform::Database>(file);
  NamedStore progress(db, "LevelProgress");
  NamedStore purchases(db, "Purchases");
  progress.Set("k", "level");
  purchases.Set("k", "coins");
  purchases.Set("gone", "x");
  purchases.Save();
  // Saving purchases must not write what progress still holds, although both use one connection.
  EXPECT_FALSE(NamedStore(file, "LevelProgress").Has("k"));
  progress.Save();

  progress.DeleteAll();
  purchases.Delete("gone");
  // Opened from the file, where the wipe has not yet arrived because progress is not saved.
  EXPECT_EQ(NamedStore(file, "LevelProgress").Get("k"), "level");
  progress.Save();
  purchases.Save();

  EXPECT_TRUE(NamedStore(file, "LevelProgress").Keys().empty());
  EXPECT_EQ(NamedStore(file, "Purchases").Keys(), std::vector{"k"s});
  EXPECT_EQ(NamedStore(file, "Purchases").Get("k"), "coins");
}

}  // namespace
