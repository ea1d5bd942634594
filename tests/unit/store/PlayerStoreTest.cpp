/*
 * Checks that the player's data survives a damaged file, an interrupted step and failed writes.
 * Fill writes values, reviews and named level records, and the Count helpers tell how many of them
 * read back correctly. The damage cases spoil such a file and open it again, expecting the
 * original set aside and a fresh file with the readable rows. The later tests open further
 * connections to the same file, to tell what is on disk from what the store holds in memory.
 */
#include "platform/store/PlayerStore.h"

#include "TempFolder.h"

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/store/Files.h"

namespace {

using platform::Database;
using platform::NamedStore;
using platform::PlayerStore;
using platform::SqliteKeyValueStore;
using Kind = PlayerStore::Problem::Kind;
using PlayerStoreTest = TempFolderTest;

// Keys are numbered from 1000, so all have four digits and sort as text in the same order as their
// numbers: level1000 is the first record and level1299 the last.
constexpr int kRows = 300;
constexpr int kReviews = 40;

// Coins and unlocks in the key-value table first, then the review schedule, then level records
// big enough to fill many pages of the named table, so damage to the end of the file hits only
// level records.
void Fill(const std::filesystem::path& file) {
  PlayerStore store(file);
  for (int i = 0; i < kRows; ++i) store.Values().SetInt("k" + std::to_string(1000 + i), i);
  // Each group is written out before the next begins, so the groups take their pages in this
  // order.
  store.Flush();
  for (int i = 0; i < kReviews; ++i) {
    const std::string word = "w" + std::to_string(i);
    // Interval and due day differ for each word and the ease alternates between 1.5 and 2.5, so a
    // card copied under the wrong word is not counted by CountReviews.
    store.Reviews().Put({word, i, 1.5 + i % 2, 20000 + i, 2, 1});
    store.Reviews().Add({word, 19990, 2, i});
  }
  store.Flush();
  NamedStore& levels = store.Named("LevelProgress");
  for (int i = 0; i < kRows; ++i)
    levels.Set("level" + std::to_string(1000 + i), std::string(200, 'a' + i % 26));
  store.Flush();
}

int CountNamed(PlayerStore& store) {
  int n = 0;
  for (int i = 0; i < kRows; ++i)
    n += store.Named("LevelProgress").Has("level" + std::to_string(1000 + i));
  return n;
}

// The default of -1 is never stored, so a missing key can't pass for a kept one, not even k1000,
// whose value is 0.
int CountValues(PlayerStore& store) {
  int n = 0;
  for (int i = 0; i < kRows; ++i)
    n += store.Values().GetInt("k" + std::to_string(1000 + i), -1) == i;
  return n;
}

// Cards and answers read back as they were written.
int CountReviews(PlayerStore& store) {
  // Each word counts twice, once for its card and once for its answer, so a complete schedule
  // gives 80.
  int n = 0;
  for (int i = 0; i < kReviews; ++i) {
    const auto* card = store.Reviews().Find("w" + std::to_string(i));
    n += card && card->interval == i && card->ease == 1.5 + i % 2 && card->due == 20000 + i;
  }
  for (const auto& answer : store.Reviews().History()) n += answer.day == 19990;
  return n;
}

int PageSize(const std::filesystem::path& file) {
  Database db(file);
  auto q = db.Prepare("PRAGMA page_size;");
  q.Step();
  return static_cast<int>(q.ColumnInt(0));
}

// A leaf page of the named table from the middle of its key range.
int MiddleLeafOfNamedTable(const std::filesystem::path& file) {
  Database db(file);
  // dbstat is SQLite's own table of the pages in use. Sorting by path walks the tree from left to
  // right, so the leaves come in key order.
  auto q = db.Prepare(
      "SELECT pageno FROM dbstat WHERE name = 'named_values' AND pagetype = 'leaf' "
      "ORDER BY path;");
  std::vector<int> leaves;
  while (q.Step()) leaves.push_back(static_cast<int>(q.ColumnInt(0)));
  // With one or two leaves the chosen one would be the last, and no records would be left after
  // the damage.
  if (leaves.size() < 3) throw std::logic_error("the named table has too few leaves");
  return leaves[leaves.size() / 2];
}

void Overwrite(const std::filesystem::path& file, long offset, const std::string& bytes) {
  // Opened for reading as well, because a stream opened for output alone would empty the file
  // first.
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(PlayerStoreTest, ADamagedFileIsKeptAsideAndWhatCanBeReadIsCopied) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
    enum { All, TheStart, BothEnds } levelsKept;
  };
  const Case cases[] = {
      {"truncated",
       [](const std::filesystem::path& f) {
         std::filesystem::resize_file(f, std::filesystem::file_size(f) * 2 / 3);
       },
       Case::TheStart},
      {"a page of level records overwritten",
       [](const std::filesystem::path& f) {
         // SQLite counts pages from 1, so page 5 of a file with 4096-byte pages starts at 4 * 4096
         // = 16384.
         const int page = MiddleLeafOfNamedTable(f);
         Overwrite(f, static_cast<long>(page - 1) * PageSize(f), std::string(PageSize(f), '\x5a'));
       },
       Case::BothEnds},
      // SQLite refuses the file; its pages still hold every row.
      {"the header overwritten",
       [](const std::filesystem::path& f) { Overwrite(f, 0, std::string(100, '\x07')); },
       Case::All},
      // "unsupported file format" once made every later run play in memory and save nothing.
      {"a schema format number no SQLite writes",
       [](const std::filesystem::path& f) { Overwrite(f, 44, std::string("\0\0\0\x05", 4)); },
       Case::All},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = Path(std::string(c.name) + "/player.db");
    Fill(file);
    c.damage(file);
    // Read before the store opens the file, because opening it sets this one aside and puts a
    // fresh one in its place.
    const std::string damaged = platform::ReadFile(file);

    PlayerStore store(file);
    ASSERT_TRUE(store.recovery().has_value());
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(platform::ReadFile(store.recovery()->aside), damaged) << "kept as it was found";
    EXPECT_EQ(store.recovery()->aside.parent_path(), file.parent_path());
    const auto problems = store.TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, Kind::Recovered);

    const int values = CountValues(store), levels = CountNamed(store);
    EXPECT_EQ(values, kRows) << "the coins and unlocks sit on sound pages";
    if (c.levelsKept == Case::All) {
      EXPECT_EQ(levels, kRows);
    } else {
      EXPECT_GT(levels, kRows / 2);
      EXPECT_LT(levels, kRows);
      // The first record survives both kinds of damage. The last one tells them apart: lost with a
      // cut-off end, kept when the hole is in the middle.
      EXPECT_TRUE(store.Named("LevelProgress").Has("level1000"));
      EXPECT_EQ(store.Named("LevelProgress").Has("level1299"), c.levelsKept == Case::BothEnds);
    }
    const int reviews = CountReviews(store);
    if (c.levelsKept != Case::TheStart) {
      EXPECT_EQ(reviews, 2 * kReviews) << "the schedule has pages of its own";
    }
    // The store's own count must equal the rows that read back with the right content. When
    // everything survives that is 300 + 300 + 80 = 680.
    EXPECT_EQ(store.recovery()->rowsKept, values + levels + reviews);

    store.Values().SetInt("coin", 160);
    store.Flush();
    EXPECT_EQ(Database(file).IntegrityCheck(), "ok") << "the fresh file is sound";
  }
}

TEST_F(PlayerStoreTest, ASoundFileOpensAsItIs) {
  const auto file = Path("player.db");
  Fill(file);
  PlayerStore store(file);
  EXPECT_FALSE(store.recovery().has_value());
  EXPECT_TRUE(store.TakeProblems().empty());
  EXPECT_EQ(CountValues(store), kRows);
  EXPECT_EQ(CountNamed(store), kRows);
  // Beside the file only its write-ahead log and index, while it is open.
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "player.db" || name == "player.db-wal" || name == "player.db-shm")
        << name << ": nothing set aside";
  }
}

TEST_F(PlayerStoreTest, AStepStoresItsValuesTogetherOrNotAtAll) {
  const auto file = Path("player.db");
  PlayerStore store(file);
  // Uses connections of its own, so it sees only what has reached the file, as
  // unlocked/pending/level 3.
  auto onDisk = [&] {
    SqliteKeyValueStore values(file);
    NamedStore levels(file, "LevelProgress");
    return std::to_string(values.GetInt("unlocked", 0)) + "/" +
           std::to_string(values.GetInt("pending", 0)) + "/" + levels.Get("3").value_or("none");
  };
  {
    PlayerStore::Step step(store);
    store.Values().SetInt("unlocked", 4);
    store.Values().Save();
    {
      PlayerStore::Step inner(store);
      store.Values().SetInt("pending", 10);
      store.Values().Save();
    }
    store.Named("LevelProgress").Set("3", "wiped");
    store.Named("LevelProgress").Save();
    EXPECT_EQ(onDisk(), "0/0/none") << "nothing is written before the outermost step ends";
  }
  EXPECT_EQ(onDisk(), "4/10/wiped");

  // No call finishes a step; leaving its block does. Its end must therefore tell a normal exit,
  // which writes, from one caused by an exception, which does not.
  try {
    PlayerStore::Step step(store);
    store.Values().SetInt("unlocked", 5);
    store.Values().Save();
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(onDisk(), "4/10/wiped") << "an interrupted step writes nothing";
  store.Values().Save();
  EXPECT_EQ(onDisk(), "5/10/wiped") << "its change waited in memory for the next save";
}

// The process may not grow any file: what a full disk does to SQLite.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // A write past the limit raises SIGXFSZ, which by default ends the process. While the signal
    // is ignored, the write fails with an error that SQLite can report.
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    // Only the soft limit drops. The hard one stays as it was, so the destructor can raise the
    // soft limit again without special rights.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_;
};

TEST_F(PlayerStoreTest, FailedWritesKeepTheChangesAndAreReportedOnce) {
  const auto file = Path("player.db");
  { PlayerStore(file).Values().SetInt("coin", 150); }
  PlayerStore store(file);
  {
    // Lives only in this block, so the limit is lifted before the saves below that have to
    // succeed.
    FullDisk full;
    store.Values().SetInt("coin", 160);
    store.Values().Save();
    store.Named("LevelProgress").Set("2", "{}");
    store.Named("LevelProgress").Save();
    EXPECT_EQ(store.Values().GetInt("coin"), 160) << "the game goes on with the new value";
  }
  // Two saves failed, one for the values and one for the named store, yet they make a single
  // problem.
  const auto problems = store.TakeProblems();
  ASSERT_EQ(problems.size(), 1u) << "said once";
  EXPECT_EQ(problems[0].kind, Kind::CannotWrite);
  EXPECT_EQ(SqliteKeyValueStore(file).GetInt("coin"), 150);

  // No value is set again: the failed change is still pending, and Save alone must write it.
  store.Values().Save();
  EXPECT_EQ(SqliteKeyValueStore(file).GetInt("coin"), 160) << "the next save retried it";
  store.Named("LevelProgress").Save();
  EXPECT_EQ(NamedStore(file, "LevelProgress").Get("2").value_or("none"), "{}");
}

TEST_F(PlayerStoreTest, AFolderThatCannotBeMadeGivesAStoreInMemory) {
  // A plain file stands where the parent folder would have to be, so creating that folder fails
  // whatever rights the user has.
  std::ofstream(Path("file")) << "in the way";
  PlayerStore store(Path("file/player.db"));
  EXPECT_FALSE(store.persistent());
  store.Values().SetInt("coin", 160);
  // With no file behind the store, Flush must neither lose the value nor add a second problem.
  store.Flush();
  EXPECT_EQ(store.Values().GetInt("coin"), 160);
  const auto problems = store.TakeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, Kind::CannotWrite);
}

}  // namespace
