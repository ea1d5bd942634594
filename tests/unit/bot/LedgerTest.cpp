/*
 * Checks the bot's ledger, which compares the lines a run showed with the data folder left after
 * it was killed. A Player holds such a folder as plain values and writes it out as real files;
 * Kept gives the one that agrees with kShown. Each table case bends the values before the write or
 * harms the files after it, then tells a fresh ledger the lines and checks a snapshot of the
 * folder. The last test keeps one ledger over several checks, because what it saw or reported
 * earlier changes what it reports next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bot/Ledger.h"
#include "bot/Snapshot.h"
#include "coins/ResourceManager.h"
#include "content/LevelSaveData.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/store/Database.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"
#include "play/LevelSaveLoader.h"
#include "unit/TestFolder.h"
#include "words/FoundWordManager.h"

namespace {

namespace fs = std::filesystem;

// A data folder as the game writes it.
struct Player {
  int coins = 150;
  // A reward stored but not yet counted in coins: 160 coins with 10 pending pass for the 170 that
  // two wins at 10 each should give.
  int pending = 0;
  int unlocked = 1;
  // Words by level, in the capitals the shown lines use; the collection below has the same words
  // in lower case, and the ledger must match the two.
  std::map<int, std::vector<std::string>> progress;  // records that resume
  std::vector<std::string> found;                    // the collection, lower case

  // Replaces whatever the folder held.
  void Write(const fs::path& folder) const {
    fs::remove_all(folder);
    // Both stores below share this handle. Its local owners are gone when Write returns, so a case
    // can then harm player.db on disk.
    auto db = std::make_shared<platform::Database>(folder / "player.db");
    {
      platform::SqliteKeyValueStore values(db);
      values.SetInt("coin", coins);
      if (pending) values.SetInt(coins::ResourceManager::PendingKey, pending);
      values.SetInt("LastUnlockedLevelNumber", unlocked);
      values.SetInt("SelectedLevelNumber", unlocked);
    }
    platform::NamedStore records(db, play::LevelSaveLoader::FileName);
    for (const auto& [level, words] : progress) {
      content::LevelSaveData record;
      record.isValid = true;
      for (const std::string& w : words) record.submittedWords->push_back({0, w});
      records.Set(play::LevelSaveLoader::LevelKey(level), record.ToJson());
    }
    records.Save();
    words::FoundWords collection;
    for (const std::string& w : found) collection.words.push_back({w, 1, false});
    // The collection lives outside the database, as Base64 over JSON, so a case can break it alone
    // and leave player.db readable.
    platform::WriteFileAtomically(folder / "FoundWords" / "FoundWords.txt",
                                  platform::Base64Encode(platform::json::Write(collection)));
  }
};

void Truncate(const fs::path& file) {
  fs::resize_file(file, fs::file_size(file) / 2);
}

// Opening for both reading and writing keeps the rest of the file, where output mode alone would
// empty it first. The file must already exist, since this mode does not create it.
void Overwrite(const fs::path& file, std::size_t at, const std::string& bytes) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(at));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Level 1 won (HI, HIM), level 2 open with WAKE found: what a run shows and the folder it must
// leave, whatever moment it was killed at after these lines.
const std::string kShown =
    "bot level 1\nbot found 1 HI\nbot found 1 HIM\nbot won 1\nbot level 2\nbot found 2 WAKE\n";

// Coins are the starting 150 plus 10 for winning level 1. That win unlocks level 2 and leaves no
// record of level 1, while WAKE stays in level 2's record.
Player Kept() {
  Player p;
  p.coins = 160;
  p.unlocked = 2;
  p.progress = {{2, {"WAKE"}}};
  p.found = {"hi", "him", "wake"};
  return p;
}

class BotLedger : public ::testing::Test {
 protected:
  void SetUp() override { folder = FreshTestFolder("qw-bot-ledger"); }
  void TearDown() override { fs::remove_all(folder); }

  // A new ledger each time keeps one case's findings out of the next. It must hear the lines
  // before it can hold the folder to them.
  std::vector<bot::Violation> CheckOnce(const std::string& shown) {
    bot::Ledger ledger;
    ledger.Shown(shown);
    return ledger.Check(bot::ReadDataFolder(folder, 500));
  }

  fs::path folder;
};

struct Case {
  const char* name;
  std::function<void(Player&)> change;
  std::function<void(const fs::path&)> damage;
  std::string more;  // shown after kShown
  std::set<std::string> kinds;
  std::string says;
};

TEST_F(BotLedger, FindsEveryWayWhatWasShownIsLost) {
  const Case cases[] = {
      {"all kept", nullptr, nullptr, "", {}, ""},
      {"the reward of the win lost",
       [](Player& p) { p.coins = 150; },
       nullptr,
       "",
       {"coins"},
       "off by 10"},
      {"the unlock lost with its reward",
       [](Player& p) {
         // The coins drop together with the unlock: 150 fits a folder with no stored win, so the
         // loss is reported as progress only and not again as coins.
         p.unlocked = 1;
         p.coins = 150;
       },
       nullptr,
       "",
       {"progress"},
       "level 1 was won on screen"},
      {"a found word not in its level's record",
       [](Player& p) { p.progress.clear(); },
       nullptr,
       "",
       {"progress"},
       "WAKE stood in a row"},
      {"a found word not in the collection",
       [](Player& p) { p.found.pop_back(); },
       nullptr,
       "",
       {"words"},
       "'wake' was found on screen"},
      {"a word twice in the collection",
       [](Player& p) { p.found.push_back("hi"); },
       nullptr,
       "",
       {"words"},
       "2 times"},
      {"a word twice in a record",
       [](Player& p) { p.progress[2].push_back("WAKE"); },
       nullptr,
       "",
       {"words"},
       "twice"},
      {"a won level that would resume unfinished",
       [](Player& p) {
         // Two wins give 150 + 2 * 10 = 170 and unlock level 3, so the totals agree. What is wrong
         // is that Kept's record for level 2 outlived the shown win.
         p.unlocked = 3;
         p.coins = 170;
         p.found.push_back("weak");
       },
       nullptr,
       "bot found 2 WEAK\nbot won 2\n",
       {"progress"},
       "resumes unfinished"},
      {"a line cut short by the kill confirms nothing",
       nullptr,
       nullptr,
       "bot found 2 WEA",
       {},
       ""},
      {"killed spelling the last word, before it landed",
       nullptr,
       nullptr,
       "bot try 2 WEAK last\n",
       {},
       ""},
      {"killed spelling the last word, after it landed and won",
       [](Player& p) {
         // The last try was shown without its result, so the folder may date from before or after
         // the win. Here it is after: level 3 is unlocked, the record is gone, and 160 coins plus
         // 10 pending make the 170 of two wins.
         p.unlocked = 3;
         p.pending = 10;
         p.progress.clear();
         p.found.push_back("weak");
       },
       nullptr,
       "bot try 2 WEAK last\n",
       {},
       ""},
      {"killed after the last word was found, before its win showed",
       [](Player& p) {
         // The same folder must also pass once the find was shown, since the win can be stored
         // before its own line appears.
         p.unlocked = 3;
         p.pending = 10;
         p.progress.clear();
         p.found.push_back("weak");
       },
       nullptr,
       "bot try 2 WEAK last\nbot found 2 WEAK\n",
       {},
       ""},
      {"killed spelling the last word of a replay, after the first win in the same run",
       [](Player& p) {
         // Level 2 was already won in this run, so 170 includes its reward. The record with WAKE
         // now belongs to the replay and must not count as a won level that resumes unfinished.
         p.unlocked = 3;
         p.coins = 170;
         p.found.push_back("weak");
       },
       nullptr,
       "bot try 2 WEAK last\nbot found 2 WEAK\nbot won 2\nbot level 2\nbot try 2 WAKE\n"
       "bot found 2 WAKE\nbot try 2 WEAK last\n",
       {},
       ""},
      {"a record wiped as if won, without the unlock",
       [](Player& p) { p.progress.clear(); },
       nullptr,
       "bot try 2 WEAK last\n",
       {"progress"},
       "level 2 was won"},
      {"a truncated found-words file",
       nullptr,
       [](const fs::path& f) { Truncate(f / "FoundWords" / "FoundWords.txt"); },
       "",
       {"store", "words"},
       "FoundWords.txt"},
      {"a page of player.db overwritten",
       nullptr,
       [](const fs::path& f) { Overwrite(f / "player.db", 4096 + 8, std::string(600, '\x5a')); },
       "",
       {"store", "progress"},
       "player.db: integrity check"},
      {"a player.db that is no database",
       nullptr,
       [](const fs::path& f) { platform::WriteFileAtomically(f / "player.db", "not a database"); },
       "",
       {"store", "progress"},
       "player.db"},
      {"a store the game set aside as damaged",
       nullptr,
       [](const fs::path& f) {
         // The live stores are intact here; the mere presence of a set-aside file has to be
         // reported.
         platform::WriteFileAtomically(f / "LevelProgress-damaged-2-1700000000.txt", "{");
       },
       "",
       {"store"},
       "set aside"},
      {"a temporary file left by a replace",
       nullptr,
       [](const fs::path& f) {
         platform::WriteFileAtomically(f / "FoundWords" / "FoundWords.txt.Ab12Cd", "");
       },
       "",
       {},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player player = Kept();
    if (c.change) c.change(player);
    player.Write(folder);
    // Harm comes after Write, which would otherwise wipe it with the folder.
    if (c.damage) c.damage(folder);
    const auto found = CheckOnce(kShown + c.more);
    // The set is compared whole, so an unexpected kind fails the case as a missing one does, while
    // several findings of one kind count once.
    std::set<std::string> kinds;
    std::string all;
    for (const auto& v : found) {
      kinds.insert(v.kind);
      all += v.kind + ": " + v.what + "\n";
    }
    EXPECT_EQ(kinds, c.kinds) << all;
    if (!c.says.empty()) {
      EXPECT_NE(all.find(c.says), std::string::npos) << all;
    }
  }
}

TEST_F(BotLedger, RemembersWhatEarlierRunsLeft) {
  bot::Ledger ledger;
  Player player = Kept();
  // 150 instead of 160 makes the one finding. The later folders keep this balance, so a repeated
  // report would show up in their counts.
  player.coins = 150;
  player.Write(folder);
  ledger.Shown(kShown);
  ASSERT_EQ(ledger.Check(bot::ReadDataFolder(folder, 500)).size(), 1u);  // 10 coins short

  // The same shortfall is the same breach; the stored word now owed stays owed.
  player.progress.clear();
  player.Write(folder);
  const auto second = ledger.Check(bot::ReadDataFolder(folder, 500));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].kind, "progress");

  // A word once in the collection may not go, even one the ledger never saw found.
  player = Kept();
  player.found = {"hi", "him", "wake", "old"};
  player.coins = 150;
  player.Write(folder);
  // The result is not looked at; the call only lets the ledger see 'old' in the collection.
  ledger.Check(bot::ReadDataFolder(folder, 500));
  player.found.pop_back();
  player.Write(folder);
  const auto third = ledger.Check(bot::ReadDataFolder(folder, 500));
  ASSERT_EQ(third.size(), 1u);
  EXPECT_NE(third[0].what.find("'old' was in the collection and is gone"), std::string::npos);
}

}  // namespace
