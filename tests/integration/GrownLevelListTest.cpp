// A player of the 500-level release who won its last level updates to the 1,000-level one: the
// next level stands open and nothing the player earned changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/DictionaryData.h"
#include "content/LevelMapData.h"
#include "events/SceneNames.h"
#include "map/ContinueButton.h"
#include "map/LevelButton.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/ReviewTable.h"
#include "platform/ui/Button.h"
#include "support/ShippedContent.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"
#include "words/FoundWordManager.h"

namespace {

constexpr int kOldLevels = 500;

// The release before: the first 500 levels of the shipped list in 50 seasons.
void WriteOldRelease(const std::filesystem::path& pack) {
  const std::filesystem::path shipped = QW_SOURCE_DIR "/resources";
  const std::string list = platform::ReadFile(shipped / "wengine.json");
  std::size_t end = 0;  // one level a line, after the opening line
  for (int line = 0; line <= kOldLevels; ++line) end = list.find('\n', end) + 1;
  std::string old = list.substr(0, end - 2) + "\n]}\n";  // without the last level's comma
  platform::WriteFileAtomically(pack / "wengine.json", old);
  platform::WriteFileAtomically(pack / "dictionary.json",
                                platform::ReadFile(shipped / "dictionary.json"));
  platform::WriteFileAtomically(pack / "SeasonList.json",
                                R"({"seasonCount": 50, "levelInSeasonCount": 10})");
}

// The level's answers: the first dictionary words its tiles spell, as many of each length as
// it asks for.
std::vector<std::string> Answers(const Brisola::LevelModel& level,
                                 const std::vector<content::WordModel>& dictionary) {
  std::map<char, int> tiles;
  for (const std::string& letter : level.letters) ++tiles[letter[0]];
  std::map<std::size_t, int> wanted;
  for (std::int32_t length : level.phrases) ++wanted[static_cast<std::size_t>(length)];
  std::vector<std::string> out;
  for (const content::WordModel& word : dictionary) {
    std::string upper = word.english;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    std::map<char, int> need;
    for (char c : upper) ++need[c];
    const bool spelled = std::all_of(need.begin(), need.end(),
                                     [&](const auto& n) { return tiles[n.first] >= n.second; });
    if (spelled && wanted[upper.size()] > 0) {
      --wanted[upper.size()];
      out.push_back(upper);
    }
  }
  return out;
}

class GrownLevelList : public WholeGameFixture {
 protected:
  void SetUp() override { dir = FreshTestFolder("qw-grown-list"); }
  void TearDown() override {
    CloseGame();
    std::filesystem::remove_all(dir);
  }
  void Open(const std::filesystem::path* pack) {
    bindFirst = [this, pack](platform::di::Container&) {
      if (pack) engine->resources().SetContentFolder(*pack);
    };
    OpenGame(QW_SOURCE_DIR "/resources");
    engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  }
  content::LevelMapData& MapData() {
    return engine->scenes().active()->container().Resolve<content::LevelMapData>();
  }
  void Continue() {
    engine->scenes()
        .ActiveScene()
        ->FindDeep("ContinueButton")
        ->GetComponent<map::ContinueButton>()
        ->OnClick();
    Frames(1);
  }
  int LevelPlayed() {
    return platform::StateDump::Capture(*engine)["state"]["level"]["number"].get<int>();
  }

  // What the player has earned: every stored value the progress lives in, the found words and
  // review cards and answers.
  struct Earned {
    std::map<std::string, int> values;
    // The folder's files but the database, logs and the update prompt's bookkeeping.
    std::map<std::string, std::string> files;
    std::vector<std::string> found, reviews;
    bool operator==(const Earned&) const = default;
    friend void PrintTo(const Earned& e, std::ostream* out) {
      for (const auto& [key, value] : e.values) *out << key << "=" << value << " ";
      *out << "found:";
      for (const std::string& w : e.found) *out << " " << w;
      *out << " reviews:";
      for (const std::string& r : e.reviews) *out << " " << r;
      for (const auto& [name, bytes] : e.files) *out << " " << name << ": " << bytes;
    }
  };
  Earned Snapshot() {
    Earned e;
    for (const char* key : {"coin", "LastUnlockedLevelNumber", "SelectedLevelNumber"})
      e.values[key] = store->GetInt(key, -1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name.rfind("player.db", 0) == 0 || name == "game.lock" ||
          name == "versionData.json" || entry.path().extension() == ".jsonl" ||
          entry.path().string().find("/old/") != std::string::npos)
        continue;
      e.files[std::filesystem::relative(entry.path(), dir).string()] =
          platform::ReadFile(entry.path());
    }
    for (const events::Word& word :
         engine->project().Resolve<words::FoundWordManager>().GetFromFile())
      e.found.push_back(word.name + " " + std::to_string(word.level));
    for (const auto& [word, card] : playerStore->Reviews().Cards())
      e.reviews.push_back(word + " " + std::to_string(card.interval) + " " +
                          std::to_string(card.due));
    for (const auto& answer : playerStore->Reviews().History())
      e.reviews.push_back(answer.word + " " + std::to_string(answer.day));
    return e;
  }
};

TEST_F(GrownLevelList, WinningTheOldLastLevelOpensTheFirstNewOneAndKeepsWhatWasEarned) {
  const std::filesystem::path old = dir / "old";
  WriteOldRelease(old);
  ShippedContent shipped;
  const std::vector<content::WordModel> dictionary =
      content::DictionaryData::Parse(shipped.dictionary, "dictionary");

  // The old release: a player on its last level, with cards of words found on the way.
  Open(&old);
  store->SetInt("LastUnlockedLevelNumber", kOldLevels);
  store->SetInt("SelectedLevelNumber", kOldLevels);
  playerStore->Reviews().Put({"hi", 6, 2.5, 800, 2, 0});
  playerStore->Reviews().Add({"hi", 794, 3, 6});
  playerStore->Reviews().Save();
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  Continue();
  ASSERT_EQ(LevelPlayed(), kOldLevels);
  const auto answers = Answers(shipped.levels.levelModels[kOldLevels - 1], dictionary);
  ASSERT_EQ(answers.size(), shipped.levels.levelModels[kOldLevels - 1].phrases.size());
  for (const std::string& word : answers) Submit(word, 2);
  Frames(240);  // the win, then on to a level the old list does not hold
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), kOldLevels + 1u);
  EXPECT_EQ(engine->scenes().ActiveScene()->FindDeep("Level501"), nullptr) << "not the old map";
  const Earned before = Snapshot();
  for (std::string word : answers) {
    std::transform(word.begin(), word.end(), word.begin(), ::tolower);
    EXPECT_NE(std::find(before.found.begin(), before.found.end(), word + " 500"),
              before.found.end())
        << word << " was not kept";
  }
  CloseGame();

  // The update.
  Open(nullptr);
  EXPECT_EQ(Snapshot(), before);
  // The map's play button stands on the first new level, the one after it locked.
  Frames(1);
  platform::GameObject* next = engine->scenes().ActiveScene()->FindDeep("Level501");
  ASSERT_NE(next, nullptr) << "the map did not build level 501";
  EXPECT_EQ(next->GetComponent<map::LevelButton>()->Type(), map::LevelButton::ButtonType::Play);
  EXPECT_TRUE(MapData().IsLevelLock(kOldLevels + 2));
  next->GetComponent<map::LevelButton>()->button->Click();
  Frames(1);
  ASSERT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kGame);
  EXPECT_EQ(LevelPlayed(), kOldLevels + 1);
  EXPECT_EQ(store->GetInt("coin", -1), before.values.at("coin"));
}

}  // namespace
