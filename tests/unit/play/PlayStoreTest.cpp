/*
 * Checks how level progress gets into player.db and back. A record is stored under a key derived
 * from the level number, written when the level is left and read when it is opened again; after a
 * win an emptied, invalid record stands in its place. Tests of whole visits go through OpenLevel,
 * Submit and LeaveLevel and read the stored text with a NamedStore of their own, by way of Stored.
 * Others damage a record, the database file or the teardown, and check what survives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "content/LevelMapDataHandler.h"
#include "events/Texts.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Files.h"
#include "platform/store/NamedStore.h"
#include "play/LevelSave.h"
#include "play/LevelSaveLoader.h"
#include "shell/PlayerDataNotice.h"
#include "support/PlayFixture.h"

namespace {

using play_test::PlayFixture;

TEST(PlayLevelKey, IsTheSha1OfTheNumberReadAsUtf8) {
  std::set<std::string> keys;
  // Bytes that are not valid UTF-8 become the same replacement character, so different hashes
  // could end up as equal keys; this shows that none do for levels 1 to 1000.
  for (int level = 1; level <= 1000; ++level) keys.insert(play::LevelSaveLoader::LevelKey(level));
  EXPECT_EQ(keys.size(), 1000u);

  // SHA-1("1") = 35 6a 19 2b 79 13 b0 4c 54 57 4d 18 c2 8d 46 e6 39 54 28 ab: a lone
  // continuation byte (b0), a valid pair (c2 8d), a cut-off lead (e6) and a final ab.
  const std::string fffd = "\xEF\xBF\xBD";
  // The literal is split before "F" because a hex escape takes in every hex digit that follows:
  // \x8DF would be one escape.
  EXPECT_EQ(play::LevelSaveLoader::LevelKey(1), "5j\x19+y\x13" + fffd +
                                                    "LTWM\x18\xC2\x8D"
                                                    "F" +
                                                    fffd + "9T(" + fffd);

  // SHA-1("12") starts 7b 52 00.
  const std::string twelve = play::LevelSaveLoader::LevelKey(12);
  ASSERT_GT(twelve.size(), 3u);
  // The explicit length is needed: built from the literal alone, the string would end before the
  // NUL and hold two characters.
  EXPECT_EQ(twelve.substr(0, 3), std::string("{R\0", 3));
}

TEST_F(PlayFixture, AKeyHoldingNulKeepsItsOwnEntry) {
  handler().SetLevelNumber(12);
  {
    play::LevelSaveLoader loader(handler(), *playerStore, dir);
    content::LevelSaveData data;
    data.isValid = true;
    data.submittedWords->push_back({0, "DOG"});
    loader.Save(data);
  }
  platform::NamedStore raw(dir / "player.db", play::LevelSaveLoader::FileName);
  ASSERT_EQ(raw.Keys().size(), 1u);
  // A key cut at the NUL would read back as the two characters "{R".
  EXPECT_EQ(raw.Keys().front(), play::LevelSaveLoader::LevelKey(12))
      << "the key was cut at its NUL";

  play::LevelSaveLoader again(handler(), *playerStore, dir);
  ASSERT_TRUE(again.HaveLevelSave());
  EXPECT_EQ(again.GetSave().submittedWords->at(0).word, "DOG");
}

std::string Stored(const std::filesystem::path& db, int level) {
  platform::NamedStore raw(db, play::LevelSaveLoader::FileName);
  return raw.Get(play::LevelSaveLoader::LevelKey(level)).value_or("<none>");
}

TEST_F(PlayFixture, LeavingKeepsTheWordsAndWinningWipesThem) {
  OpenLevel(2, {3, 3, 4});
  Submit("CAT");
  Submit("ACT");
  LeaveLevel();
  EXPECT_EQ(Stored(dir / "player.db", 2),
            R"({"isValid":true,"submittedWords":[{"completedLetters":0,"word":["C","A","T"]},)"
            R"({"completedLetters":0,"word":["A","C","T"]}],"translationHint":[],)"
            R"("letterHintWord":[]})");

  OpenLevel(2, {3, 3, 4});
  EXPECT_EQ(Found(), (std::vector<std::string>{"CAT", "ACT"}));
  // Found() is filled as soon as the level opens, but the rows are filled later by the restore
  // steps, so they need the wait.
  Wait(0.3f);
  EXPECT_TRUE(Rows()[0]->IsAnswered() && Rows()[1]->IsAnswered());
  EXPECT_FALSE(Rows()[2]->IsAnswered());

  Submit("GOAT");
  EXPECT_EQ(handler().Data().LevelNumber, 3) << "the win moved the level on";
  LeaveLevel();
  EXPECT_EQ(Stored(dir / "player.db", 2),
            R"({"isValid":false,"submittedWords":[],"translationHint":[],"letterHintWord":[]})")
      << "the wipe hits the level played, not the current number";

  OpenLevel(2, {3, 3, 4});
  EXPECT_TRUE(Found().empty());
}

// Bound ahead of the level's own objects, so its failures come first in both phases.
struct BrokenTeardown : platform::di::IDisposable, platform::di::ILateDisposable {
  void Dispose() override { throw std::runtime_error("dispose broke"); }
  void LateDispose() override { throw std::runtime_error("late dispose broke"); }
};

TEST_F(PlayFixture, AThrowingDisposeCostsTheLevelNoProgress) {
  engine->scenes().Register(LevelMap::LevelDataHandler::NewModelSceneName,
                            [this](platform::SceneContext& context) {
                              context.container().BindInterfacesTo<BrokenTeardown>();
                              BuildLevel(context);
                            });
  OpenLevel(2, {3, 3, 4});
  Submit("CAT");
  testing::internal::CaptureStderr();
  LeaveLevel();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Stored(dir / "player.db", 2),
            R"({"isValid":true,"submittedWords":[{"completedLetters":0,"word":["C","A","T"]}],)"
            R"("translationHint":[],"letterHintWord":[]})");
  EXPECT_NE(errors.find("dispose broke"), std::string::npos) << errors;
  EXPECT_NE(errors.find("late dispose broke"), std::string::npos) << errors;
}

TEST_F(PlayFixture, ADamagedRecordIsKeptAsideAndTheLevelStartsFresh) {
  {
    platform::NamedStore raw(dir / "player.db", play::LevelSaveLoader::FileName);
    // The record stops in the middle of its JSON. The block closes this store before the level
    // opens.
    raw.Set(play::LevelSaveLoader::LevelKey(4), R"({"isValid":true,"submittedWords":[{"word":)");
  }
  OpenLevel(4, {3, 3});
  EXPECT_TRUE(Found().empty());
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("LevelProgress-damaged-4-", 0) != 0) continue;
    ++aside;
    EXPECT_EQ(platform::ReadFile(entry.path()), R"({"isValid":true,"submittedWords":[{"word":)");
  }
  EXPECT_EQ(aside, 1);

  // One word of two, so the level is left unfinished; a win would have left an emptied record
  // instead.
  Submit("DOG");
  LeaveLevel();
  OpenLevel(4, {3, 3});
  EXPECT_EQ(Found(), (std::vector<std::string>{"DOG"})) << "the next exit wrote a good record";
}

TEST_F(PlayFixture, LevelOneIsWrittenButNeverResumed) {
  OpenLevel(1, {3, 3});
  Submit("CAT");
  LeaveLevel();
  EXPECT_NE(Stored(dir / "player.db", 1).find(R"("word":["C","A","T"])"), std::string::npos);

  OpenLevel(1, {3, 3});
  // Long enough for a restore to have filled its rows, so the blank row means that none took
  // place.
  Wait(0.3f);
  EXPECT_TRUE(Found().empty());
  EXPECT_FALSE(Rows()[0]->IsAnswered());
}

// A small player database: the schema on page 1, the key-value rows on page 2, the level
// records on page 3, the (empty) review tables on pages 4 and 5.
TEST_F(PlayFixture, ADamagedPlayerDatabaseStartsTheGameOnWhatCouldBeRead) {
  struct Case {
    const char* name;
    int page;       // overwritten with garbage, or 0
    bool truncate;  // cut off from that page on instead
    bool coinsKept, recordKept;
  };
  // Truncating from page 3 keeps 2 * 4096 = 8192 bytes: the coins on page 2 stay and the level
  // record is lost. Garbage on page 2 does the reverse. For page 1 only the first 100 bytes are
  // overwritten, the rest of the page stays, and both values are expected back.
  const Case cases[] = {
      {"truncated", 3, true, true, false},
      {"a page damaged", 2, false, false, true},
      {"the header damaged", 1, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Close();
    std::filesystem::remove_all(dir);
    Open();
    store->SetInt("coin", 420);
    OpenLevel(2, {3, 3, 4});
    Submit("CAT");
    LeaveLevel();
    // The game must have the file closed here, or its own writes could undo the damage.
    Close();
    const auto file = dir / "player.db";
    constexpr long kPage = 4096;
    // The page numbers in the cases hold only for this layout, so a change in the number of pages
    // stops the test here instead of damaging some other page.
    ASSERT_EQ(std::filesystem::file_size(file), 5u * kPage);
    if (c.truncate) {
      std::filesystem::resize_file(file, (c.page - 1) * kPage);
    } else {
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp((c.page - 1) * kPage);
      const std::string garbage(c.page == 1 ? 100 : kPage, '\x5a');
      f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }

    Open();
    // 150 is only the default passed here, so reading it means that the stored 420 is gone.
    EXPECT_EQ(store->GetInt("coin", 150), c.coinsKept ? 420 : 150);
    OpenLevel(2, {3, 3, 4});
    EXPECT_EQ(Found(), c.recordKept ? std::vector<std::string>{"CAT"} : std::vector<std::string>{});
    Frames(2);
    const auto notice = platform::StateDump::Capture(*engine)["state"]["notice"];
    EXPECT_EQ(notice["shown"],
              nlohmann::json::array({events::Texts::Get(events::Texts::Key::DataRecovered)}));
    EXPECT_TRUE(playerStore->recovery().has_value());

    Submit("ACT");
    LeaveLevel();
    Close();
    Open();
    EXPECT_FALSE(playerStore->recovery().has_value()) << "the fresh file is sound";
    OpenLevel(2, {3, 3, 4});
    // ACT is last whether CAT was recovered before it or not.
    EXPECT_EQ(Found().back(), "ACT");
  }
}

}  // namespace
