/*
 * Reads a player's data folder from outside the game and gathers what it finds into one Snapshot.
 * ReadDataFolder hands each store that exists to its own reader, and the readers fill that same
 * Snapshot in place. Content that does not parse becomes a line in `damage` and the reading goes
 * on, so one bad store does not hide the state of the others. A last walk over the folder judges
 * files by name alone, to find stores set aside and temporary files.
 */
#include "bot/Snapshot.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <regex>

#include "coins/ResourceManager.h"
#include "content/LevelMapData.h"
#include "content/LevelSaveData.h"
#include "map/DailyHabit.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/store/Database.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"
#include "play/BonusWordKeeper.h"
#include "play/LevelSaveLoader.h"
#include "play/WinPanel.h"
#include "words/FoundWordManager.h"

namespace bot {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabase = "player.db";  // as main() opens it

// Fills `out` step by step, so an exception halfway keeps the values read before it, adds one line
// of damage and leaves `hasDatabase` false.
void ReadDatabase(const fs::path& file, int levelCount, Snapshot& out) {
  const std::string name = file.filename().string();
  try {
    auto db = std::make_shared<platform::Database>(file);
    // SQLite answers with the single row "ok" for a sound database and otherwise with a row for
    // each problem, hence the loop.
    auto check = db->Prepare("PRAGMA integrity_check;");
    while (check.Step()) {
      const std::string verdict = check.ColumnBytes(0);
      if (verdict != "ok") out.damage.push_back(name + ": integrity check: " + verdict);
    }
    platform::SqliteKeyValueStore values(db);
    // The second argument is what an absent key reads as, so a database without these keys gives
    // the state of a new player.
    out.coins = values.GetInt("coin", coins::ResourceManager::kStartCoin);
    out.pendingCoins = values.GetInt(coins::ResourceManager::PendingKey, 0);
    out.lastUnlocked = values.GetInt(content::LevelMapData::LastUnlockedLevelNumberKey, 1);
    out.selected = values.GetInt(content::LevelMapData::SelectedLevelNumberKey, 1);
    out.menuTutorialShown = values.GetBool(play::WinPanel::ShowMainMenuTutorialKey, false);

    std::map<std::string, int> levelOfKey;
    // A key cannot be turned back into its level number, so the keys of the possible levels are
    // computed first and looked up. The range goes one past the last level: with a `levelCount` of
    // 500, a record of level 501 is still named and one of level 502 is damage.
    for (int n = 1; n <= levelCount + 1; ++n) levelOfKey[play::LevelSaveLoader::LevelKey(n)] = n;
    platform::NamedStore records(db, play::LevelSaveLoader::FileName);
    for (const std::string& key : records.Keys()) {
      const auto level = levelOfKey.find(key);
      if (level == levelOfKey.end()) {
        out.damage.push_back(name + ": a level record under a key of no level");
        continue;
      }
      const std::string text = records.Get(key).value_or(std::string());
      const std::string source = name + " " + play::LevelSaveLoader::FileName + " of level " +
                                 std::to_string(level->second);
      // A record that does not parse costs one line of damage; the records after it are still
      // read.
      try {
        const content::LevelSaveData record = content::LevelSaveData::FromJson(text, source);
        // Must come before the lookups below, because `operator[]` creates the level's entry. An
        // invalid record leaves no entry, while a valid one without words leaves an empty list.
        if (!record.isValid) continue;
        auto& words = out.progress[level->second];
        for (const events::SaveWordModel& entry : *record.submittedWords)
          words.push_back(entry.word);
        auto& bonus = out.bonusProgress[level->second];
        for (const events::SaveWordModel& entry : *record.bonusWords) bonus.push_back(entry.word);
      } catch (const std::exception& error) {
        out.damage.push_back(error.what());
      }
    }
    platform::NamedStore paid(db, play::BonusWordKeeper::kStoreName);
    for (const std::string& word : paid.Keys()) out.bonusPaid.insert(word);
    platform::NamedStore habit(db, map::DailyHabit::kStoreName);
    out.giftCoins = std::atoi(habit.Get(map::DailyHabit::kGiftTotal).value_or("0").c_str());
    // Set last, so true means that every read above went through.
    out.hasDatabase = true;
  } catch (const std::exception& error) {
    out.damage.push_back(name + ": " + error.what());
  }
}

// The file is JSON wrapped in Base64. `found` is assigned only once both layers have been decoded,
// so a failure leaves it empty.
void ReadFoundWords(const fs::path& file, Snapshot& out) {
  try {
    const std::string text = platform::Base64Decode(platform::ReadFile(file));
    out.found = platform::json::Parse<words::FoundWords>(text, file.filename().string()).words;
  } catch (const std::exception& error) {
    out.damage.push_back(file.filename().string() + ": " + error.what());
  }
}

// Every line that ends must be a JSON object; the last may be cut short by the kill itself.
void ReadEventLog(const fs::path& file, Snapshot& out) {
  const std::string text = platform::ReadFile(file);
  std::size_t start = 0;
  for (int line = 1;; ++line) {
    const std::size_t end = text.find('\n', start);
    // Text after the last newline is not parsed: a log with two ended lines and half of a third
    // has two lines checked.
    if (end == std::string::npos) break;
    try {
      platform::json::ParseDocument(std::string_view(text).substr(start, end - start),
                                    file.filename().string());
    } catch (const std::exception&) {
      out.damage.push_back(file.filename().string() + ": line " + std::to_string(line) +
                           " is not JSON");
    }
    start = end + 1;
  }
}

// Reads four bytes, lowest first, starting from the highest. The bytes 24 08 00 00 (hex) give
// 0x0824, which is 2084. The cast keeps bytes from 0x80 up from being sign-extended into the
// higher bits. The caller must make sure that `at + 3` is inside the string.
std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

void ReadSpeech(const fs::path& file, Snapshot& out) {
  const std::string bytes = platform::ReadFile(file);
  // The length test goes first so that the reads after it stay inside the bytes. The RIFF size
  // field leaves out its own first eight bytes: a file of 2092 bytes must store 2084, and a file
  // cut short no longer matches.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || Le32(bytes, 4) + 8 != bytes.size())
    out.damage.push_back("speech/" + file.filename().string() + ": not a whole WAV file");
}

}  // namespace

// A level without an entry gets a shared empty list, which is static so that the returned
// reference stays valid. A reference to a real entry lives only as long as this Snapshot.
const std::vector<std::string>& Snapshot::Progress(int level) const {
  static const std::vector<std::string> none;
  const auto it = progress.find(level);
  return it == progress.end() ? none : it->second;
}

// A folder that does not exist is no error: each step is skipped and the result is a new player's
// state. The start coins are set here because a plain Snapshot holds 0.
Snapshot ReadDataFolder(const fs::path& folder, int levelCount) {
  Snapshot out;
  out.coins = coins::ResourceManager::kStartCoin;
  const fs::path db = folder / kDatabase;
  if (fs::exists(db)) ReadDatabase(db, levelCount, out);
  // Each name loses its first character before the join. Were the joined part to begin with a
  // slash, `operator/` would take it as absolute and drop `folder`.
  const fs::path found = folder / (std::string(words::FoundWordManager::FolderName).substr(1) +
                                   std::string(words::FoundWordManager::FileName).substr(1));
  if (fs::exists(found)) ReadFoundWords(found, out);
  if (fs::exists(folder / "analytics.jsonl")) ReadEventLog(folder / "analytics.jsonl", out);
  if (fs::is_directory(folder / "speech"))
    for (const auto& entry : fs::directory_iterator(folder / "speech"))
      if (entry.path().extension() == ".wav") ReadSpeech(entry.path(), out);

  // What an atomic replace leaves when it dies between writing and renaming.
  static const std::regex temporary(R"(.+\.[A-Za-z0-9]{6}|.+\.part)");
  // What a reader sets aside when it meets a damaged store.
  static const std::regex setAside(R"(.*-damaged-.*)");
  if (fs::is_directory(folder))
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      // The whole name has to match: `analytics.jsonl` has five characters after its dot, so it is
      // not taken for a temporary file. The set-aside test goes first because a name such as
      // `a-damaged-1.abcdef` fits both patterns and must count as damage.
      const std::string name = entry.path().filename().string();
      const std::string shown = fs::relative(entry.path(), folder).string();
      if (std::regex_match(name, setAside))
        out.damage.push_back(shown + ": set aside by the game as damaged");
      else if (std::regex_match(name, temporary))
        out.leftovers.push_back(shown);
    }
  return out;
}

}  // namespace bot
