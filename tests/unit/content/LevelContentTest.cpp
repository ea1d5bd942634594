/*
 * Exercises the word content on its way from file text to playable level: the dictionary, the
 * level list and its rules, the season arithmetic, and the content pack that can replace shipped
 * files. Dictionary state is static, so its tests share a fixture that resets it around each one;
 * season lists get an in-memory store whose seasonCount entry can override the asset's count.
 * Malformed input is tested through tables that pair a text with the error it must cause. Level
 * lists go through a fast reader that is held against the record reader, so a change to either has
 * to keep both in step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "../TestFolder.h"
#include "content/DictionaryData.h"
#include "content/LevelDataHandler.h"
#include "content/LevelDeserializer.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "content/LevelRules.h"
#include "content/SeasonList.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"

namespace {

const std::string kFixtures = std::string(QW_SOURCE_DIR) + "/tests/fixtures/game/resources";

// Builds seasons of 6 levels with a plain and a mirrored template. The store is handed on by
// reference and consulted again at later calls, so it has to outlive the list.
content::SeasonList SixPerSeason(platform::IKeyValueStore& store, int seasons) {
  content::SeasonList::SeasonData data;
  data.seasonTemplate = {6, false};
  data.seasonReversTemplate = {6, true};
  data.seasonCount = seasons;
  data.levelInSeasonCount = 6;
  return content::SeasonList(data, store);
}

TEST(LevelData, SeasonArithmetic) {
  platform::SqliteKeyValueStore store(":memory:");
  content::SeasonList seasons = SixPerSeason(store, 3);
  struct Case {
    int level, season, inSeason;
    bool lastInSeason, lastLevel;
  };
  // With 3 seasons of 6 there are 18 levels. Level 17 is 12 + 5, hence season 3, place 5. Numbers
  // outside 1 to 18 are not refused: 19 stays in season 3 with place 0 and counts as the last
  // level, while 0 and -2 stay in season 1 with the number itself as place.
  const Case cases[] = {
      {1, 1, 1, false, false},  {6, 1, 6, true, false},    {7, 2, 1, false, false},
      {17, 3, 5, false, false}, {18, 3, 6, true, true},    {19, 3, 0, false, true},
      {0, 1, 0, false, false},  {-2, 1, -2, false, false},
  };
  for (const Case& c : cases) {
    const LevelMap::LevelDataHandler::LevelData d(c.level, seasons);
    EXPECT_EQ(d.SeasonNumber, c.season) << "level " << c.level;
    EXPECT_EQ(d.LevelNumberInSeason, c.inSeason) << "level " << c.level;
    EXPECT_EQ(d.IsLastLevelInSeason, c.lastInSeason) << "level " << c.level;
    EXPECT_EQ(d.IsLastLevel, c.lastLevel) << "level " << c.level;
  }
  // Index 1 is the second season, since the list counts from 0.
  EXPECT_EQ(seasons.SeasonTemplateList()[1].mirrored, true) << "odd seasons use the mirrored block";
}

TEST(LevelData, StoredSeasonCountReplacesTheAssetsUnlessZero) {
  platform::SqliteKeyValueStore store(":memory:");
  content::SeasonList seasons = SixPerSeason(store, 3);
  // A stored 0 means no override, so the asset's 3 * 6 = 18 stands. With 2 stored, the same list
  // object gives 2 * 6 = 12, so the count must be read anew and not kept from construction.
  store.SetInt("seasonCount", 0);
  EXPECT_EQ(seasons.GetLevelCount(), 18);
  store.SetInt("seasonCount", 2);
  EXPECT_EQ(seasons.GetLevelCount(), 12);
  EXPECT_TRUE(LevelMap::LevelDataHandler::LevelData(12, seasons).IsLastLevel);
  // Level 13 lies past the shortened list and is held to its last season, 2.
  EXPECT_EQ(LevelMap::LevelDataHandler::LevelData(13, seasons).SeasonNumber, 2);
}

TEST(LevelData, ToStringSpellsEveryField) {
  platform::SqliteKeyValueStore store(":memory:");
  content::SeasonList seasons = SixPerSeason(store, 3);
  EXPECT_EQ(LevelMap::LevelDataHandler::LevelData(8, seasons).ToString(),
            "LevelNumber=8, SeasonNumber=2, LevelNumberInSeason=2, IsLastLevelInSeason=False, "
            "IsLastLevel=False");
}

TEST(LevelData, ATakenCopyKeepsDescribingItsLevel) {
  platform::SqliteKeyValueStore store(":memory:");
  content::SeasonList seasons = SixPerSeason(store, 3);
  platform::di::Container project;
  platform::SceneManager scenes(project);
  LevelMap::LevelDataHandler handler(scenes, seasons);
  handler.SetLevelNumber(6);
  const auto& taken = handler.Data();
  // If this call changed the object behind taken, a holder of level 6 would suddenly read level 7
  // and season 2.
  handler.SetLevelNumber(7);
  EXPECT_EQ(taken.LevelNumber, 6);
  EXPECT_TRUE(taken.IsLastLevelInSeason);
  EXPECT_EQ(taken.SeasonNumber, 1);
  EXPECT_EQ(handler.Data().LevelNumber, 7);
  EXPECT_EQ(handler.Data().SeasonNumber, 2);
}

// The dictionary's source and list are static, so a reset on both sides keeps a test from seeing
// another's words and from leaving its own behind.
class Dictionary : public ::testing::Test {
 protected:
  void SetUp() override { content::DictionaryData::Reset(); }
  void TearDown() override { content::DictionaryData::Reset(); }
  void Use(std::string text) {
    // The lambda owns a copy of the text, so the source can still be read after the caller's
    // string is gone. The second argument is the file name that errors carry.
    content::DictionaryData::SetSource([text] { return text; }, "test.json");
  }
};

TEST_F(Dictionary, UpperCasedEnglishMatchesAndTheFirstEntryWins) {
  Use(R"({"DATA":[{"English":"Cat","persian":"گربه"},{"english":"cat","persian":"دوم"},
               {"english":"at","persian":"در","extra":[1,{"a":null}]},
               { "engl\u0069sh" : "d\u006Fg" , "persian" : "\"سگ\"" },
               {"english":"`az{@[é-long-enough-for-two-blocks","persian":"x"}], "version": 3})");
  ASSERT_NE(content::DictionaryData::Find("CAT"), nullptr);
  EXPECT_EQ(content::DictionaryData::Find("CAT")->persian, "گربه");
  EXPECT_EQ(content::DictionaryData::Find("AT")->persian, "در");
  ASSERT_NE(content::DictionaryData::Find("DOG"), nullptr);
  EXPECT_EQ(content::DictionaryData::Find("DOG")->persian, "\"سگ\"");
  EXPECT_EQ(content::DictionaryData::Find("cat"), nullptr) << "candidates are upper-case letters";
  EXPECT_EQ(content::DictionaryData::Find("CATS"), nullptr);
  // Both spellings of cat stay in the list, hence five entries; coming first decides only what
  // Find returns.
  EXPECT_EQ(content::DictionaryData::GetWordModels().size(), 5u);
  // The index gives exactly what the walk gives, also for the bytes beside 'a'-'z' and 'A'-'Z'.
  for (const char* w : {"CAT", "AT", "DOG", "`AZ{@[é-LONG-ENOUGH-FOR-TWO-BLOCKS",
                        "@AZ[@[é-LONG-ENOUGH-FOR-TWO-BLOCKS", "`AZ{`{é-LONG-ENOUGH-FOR-TWO-BLOCKS"})
    EXPECT_EQ(content::DictionaryData::Find(w),
              content::DictionaryIndex::LinearFind(content::DictionaryData::GetWordModels(), w));
}

TEST_F(Dictionary, AFileWithoutADataListIsReadAgainNextTime) {
  for (const char* missing : {"{}", R"({"data":null})", R"({"Data":null,"other":[]})"}) {
    // The source counts its calls: the first returns a text without a list, later ones a good one.
    // SetSource must also drop what the previous round read, or that round's word would show up
    // here. The counter is captured by reference, so this source must not be read after the round
    // ends.
    int reads = 0;
    content::DictionaryData::SetSource(
        [&reads, missing] {
          return ++reads == 1 ? std::string(missing)
                              : std::string(R"({"data":[{"english":"cat","persian":"گربه"}]})");
        },
        "test.json");
    EXPECT_TRUE(content::DictionaryData::GetWordModels().empty()) << missing;
    EXPECT_EQ(content::DictionaryData::GetWordModels().size(), 1u) << missing;
    content::DictionaryData::GetWordModels();
    EXPECT_EQ(reads, 2) << missing << ": a list once read is kept";
  }
}

TEST_F(Dictionary, MalformedFilesNameTheFileAndTheProblem) {
  // Two thousand nested arrays under a key the dictionary does not use have to end in an error,
  // not in an exhausted stack. The string has a name because the table keeps only a pointer into
  // it.
  const std::string deep =
      R"({"data":[],"x":)" + std::string(2000, '[') + std::string(2000, ']') + "}";
  const std::pair<const char*, const char*> cases[] = {
      {deep.c_str(), "test.json: not valid JSON: "},
      {R"({"data":[{"english":"cat",}]})", "test.json"},
      // Fields the game does not read are still read through.
      {R"({"data":[{"english":"cat","pos":[1 2]}]})", "test.json"},
      {R"({"data":[{"english":"cat","pos":tru}]})", "test.json"},
      {R"({"data":[{"english":"c\x"}]})", "test.json"},
      {R"({"data":[]} {})", "test.json"},
      {R"({"data":[{"english":"cat":[{"english":"at"}]}]})", "test.json"},
      {R"({"data":[{"english":5}]})", "data[0].english"},
      {R"({"data":{"english":"cat"}})", "data"},
      {R"([1,2])", "top level"},
      // An entry without its English text would turn every word away without a word said.
      {R"({"data":[{"english":"cat","persian":"a"},{"persian":"b"}]})",
       "data[1]: no \"english\" text"},
      {R"({"data":[{"english":"","persian":"b"}]})", "data[0]: no \"english\" text"},
  };
  for (const auto& [text, needle] : cases) {
    Use(text);
    try {
      content::DictionaryData::GetWordModels();
      ADD_FAILURE() << text;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(needle), std::string::npos) << e.what();
    }
  }
}

// Read ahead on a thread (the loading screen), the dictionary gives the first use what a read
// then would, errors included, and a source set meanwhile is the one read next.
TEST_F(Dictionary, AReadAheadGivesWhatTheFirstUseWouldHaveRead) {
  // Boils a first use down to one string, either the word count with the last translation or the
  // error's text, so that success and failure are compared alike.
  const auto outcome = [](bool ahead) {
    // This stands outside the try, so an error thrown by ReadAhead itself would fail the test; a
    // bad file has to wait for the first use to be reported.
    if (ahead) content::DictionaryData::ReadAhead();
    try {
      const auto& words = content::DictionaryData::GetWordModels();
      return std::to_string(words.size()) + (words.empty() ? "" : " " + words.back().persian);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
  };
  for (const char* text :
       {R"({"data":[{"english":"cat","persian":"گربه"},{"english":"at","persian":"در"}]})",
        R"({"data":[{"english":"cat"},{"persian":"b"}]})", "{}"}) {
    Use(text);
    const std::string read = outcome(false);
    // Setting the same text again discards the list just read, so the second outcome rests on the
    // read ahead.
    Use(text);
    EXPECT_EQ(outcome(true), read) << text;
  }
  Use(R"({"data":[{"english":"cat","persian":"گربه"}]})");
  // This read may still be running when the source changes. Its result belongs to the old text and
  // has to be dropped, or DOG would not be found.
  content::DictionaryData::ReadAhead();
  Use(R"({"data":[{"english":"dog","persian":"سگ"}]})");
  EXPECT_NE(content::DictionaryData::Find("DOG"), nullptr);
}

TEST(LevelList, ReadsLevelsAndRefusesNumbersOutsideTheList) {
  platform::Resources resources(kFixtures, nullptr);
  const Brisola::LevelDeserializer levels(resources);
  ASSERT_EQ(levels.GetLevelList().levelModels.size(), 6u);
  const auto level2 = levels.Level(2);
  EXPECT_EQ(level2->letters, (std::vector<std::string>{"T", "A", "C"}));
  const Brisola::LevelDataHandler handler(*level2);
  EXPECT_EQ(handler.GetCombinationsCount(), 3) << "[2,3,3] asks for three words";
  // Compares addresses, not contents: the handler hands out the model's array without copying it,
  // so level2 has to outlive that use.
  EXPECT_EQ(&handler.GetTextModels(), &level2->phrases) << "the model's own array";
  EXPECT_EQ(handler.GetPlaceHolderCount(), 0);
  EXPECT_FALSE(handler.HaveEmptySlot());
  // The fixture has 6 levels, so 0 and 7 are the neighbours of the valid range and -1 tries a
  // negative number.
  for (int bad : {0, 7, -1}) {
    try {
      levels.Level(bad);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("wengine.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("no level " + std::to_string(bad)), std::string::npos);
    }
  }
}

TEST(LevelList, MalformedListsNameTheFileAndTheLevel) {
  std::string tooMany = R"({"levelModels":[)";
  // Running up to and including kMaxLevels makes one level too many, 10001 for a limit of 10000.
  // The comma after the last one is then turned into the closing bracket.
  for (std::size_t i = 0; i <= content::kMaxLevels; ++i)
    tooMany += R"({"letters":["A","T"],"phrases":[2]},)";
  tooMany.back() = ']';
  tooMany += "}";
  // Broken rules are reported by level number, counted from 1, but a field of the wrong type by
  // its JSON path, counted from 0. The table only points into tooMany, which must stay unchanged
  // while it is used.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"levelModels":[{"letters":["A","B"],"phrases":[2]},{"letters":["ab"],"phrases":[2]}]})",
       "level 2: letter \"ab\""},
      {R"({"levelModels":[{"letters":["a"],"phrases":[2]}]})", "level 1: letter \"a\""},
      {R"({"levelModels":[{"letters":["A"],"phrases":[0]}]})", "level 1: word length 0"},
      {R"({"levelModels":[{"letters":"A"}]})", "levelModels[0].letters"},
      {R"({"levelModels":[)", "line 1"},
      {R"({"levelModels":[]})", "holds no levels"},
      {tooMany.c_str(), "holds 10001 levels, more than the 10000 the map can hold"},
      {R"({"levelModels":[{"letters":["A","T"],"phrases":[2]},{"letters":["A","T"],"phrases":[]}]})",
       "level 2: asks for no words"},
  };
  for (const auto& [text, needle] : cases) {
    try {
      content::ParseLevelList(text, "wengine.json");
      ADD_FAILURE() << text;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("wengine.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(needle), std::string::npos) << e.what();
    }
  }
}

// The rules the game and the content tool both apply, one line per problem.
TEST(LevelRules, EveryProblemThatKeepsALevelFromBeingWon) {
  const auto level = [](std::vector<std::string> letters, std::vector<std::int32_t> phrases) {
    return Brisola::LevelModel{std::move(letters), std::move(phrases)};
  };
  struct Case {
    Brisola::LevelModel level;
    std::vector<std::string> problems;
  };
  // Problems are compared as whole lists, so their order and number matter. Word lengths run from
  // 2 to the number of letters, and a level may have up to 16 letters and 32 words. Past those two
  // limits one line stands for the lot: the 6000 lower-case letters would otherwise give 6000
  // complaints.
  const Case cases[] = {
      {level({"C", "A", "T"}, {2, 3, 3}), {}},
      {level({}, {2}), {"has no letters", "word length 2 is longer than its 0 letters"}},
      {level({"C", "A", "T"}, {}), {"asks for no words"}},
      {level({"C", "A", "T"}, {1, 4}),
       {"word length 1 is below 2", "word length 4 is longer than its 3 letters"}},
      {level({"C", "a", "AT"}, {2}),
       {"letter \"a\" is not one of A to Z", "letter \"AT\" is not one of A to Z"}},
      {level({"A", "T"}, {2147483647}), {"word length 2147483647 is longer than its 2 letters"}},
      // Counts this far out are one line each, not one per tile or word.
      {level(std::vector<std::string>(6000, "a"), {2}),
       {"has 6000 letters, more than the 16 a board holds"}},
      {level({"A", "T"}, std::vector<std::int32_t>(10000, 2)),
       {"asks for 10000 words, more than the 32 a level shows"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(content::LevelProblems(c.level), c.problems)
        << c.level.letters.size() << " letters, " << c.level.phrases.size() << " words";
}

TEST(LevelRules, TheDictionaryMustGiveEveryWordALevelAsksFor) {
  // "cat" and "CAT" are one word; "it's" and the two-T word cannot be spelled from one T.
  const std::vector<content::WordModel> dictionary = {{"cat", ""}, {"CAT", ""},  {"Act", ""},
                                                      {"at", ""},  {"it's", ""}, {"tact", ""}};
  // The level asks for one word of 2 letters and two of 3. The dictionary gives at, and cat and
  // act with the second CAT not counted again, which is exactly enough.
  const Brisola::LevelModel level{{"C", "A", "T"}, {2, 3, 3}};
  EXPECT_EQ(content::WordsSpelled(level, dictionary), (std::map<int, int>{{2, 1}, {3, 2}}));
  EXPECT_NO_THROW(content::CheckWinnable(level, 2, "wengine.json", dictionary, "dictionary.json"));

  struct Case {
    Brisola::LevelModel level;
    std::vector<content::WordModel> dictionary;
    const char* error;
  };
  // Demand is counted per length: three words of 3 letters fail against cat and act. In the second
  // case cat covers the 3-letter word, and only the missing 2-letter ones are reported. An empty
  // dictionary gets its own message instead of a count.
  const Case cases[] = {
      {{{"C", "A", "T"}, {3, 3, 3}},
       dictionary,
       "wengine.json: level 2 cannot be won with dictionary.json: needs 3 words of 3 letters but "
       "its letters spell 2"},
      {{{"C", "A", "T"}, {2, 2, 3}},
       {{"cat", ""}},
       "wengine.json: level 2 cannot be won with dictionary.json: needs 2 words of 2 letters but "
       "its letters spell 0"},
      {level, {}, "wengine.json: level 2 cannot be won with dictionary.json: it holds no words"},
  };
  for (const Case& c : cases) {
    try {
      content::CheckWinnable(c.level, 2, "wengine.json", c.dictionary, "dictionary.json");
      ADD_FAILURE() << c.error;
    } catch (const platform::json::JsonError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

// A content pack replaces the word content it holds; pictures and sounds stay the shipped ones.
TEST(ContentPack, ItsFilesTakeThePlaceOfTheShippedOnes) {
  const auto pack = FreshTestFolder("qw-pack");
  platform::WriteFileAtomically(pack / "wengine.json", R"({"levelModels":[]})");
  platform::WriteFileAtomically(pack / "dist" / "index.html", "<p>pack</p>");
  const std::filesystem::path shipped = std::string(QW_SOURCE_DIR) + "/resources";
  platform::Resources resources(shipped, nullptr);
  // From here on the level content is looked for in the pack first and in the shipped folder if
  // the pack lacks it: wengine is found in the pack, dictionary is not.
  resources.SetContentFolder(pack);
  EXPECT_EQ(resources.Locate("wengine"), pack / "wengine.json");
  EXPECT_EQ(resources.Locate("dictionary"), shipped / "dictionary.json");
  EXPECT_EQ(resources.Locate("Image/A"), shipped / "Image/A.png");
  EXPECT_EQ(resources.Folder("dist"), pack / "dist");
  EXPECT_EQ(resources.Folder("Map"), shipped / "Map");
  // A folder name that climbs out with .. is refused by an exception and not treated as a folder
  // that is merely absent.
  EXPECT_THROW(resources.Folder("../dist"), platform::ResourceError);
  // Nothing but the level content and the page comes from a pack, whatever it holds.
  for (const char* name : {"WebRequestUrl.json", "HttpConfig.json", "Image/A.png"})
    platform::WriteFileAtomically(pack / name, "{}");
  // The files now exist in the pack and are passed over all the same, so the choice goes by name
  // and not by presence alone.
  EXPECT_EQ(resources.Locate("WebRequestUrl"), shipped / "WebRequestUrl.json");
  EXPECT_EQ(resources.Locate("HttpConfig"), shipped / "HttpConfig.json");
  EXPECT_EQ(resources.Locate("Image/A"), shipped / "Image/A.png");
  EXPECT_EQ(resources.Folder("Image"), shipped / "Image");
  try {
    // Lookup passes over the extra entries without a word, while this check refuses the pack and
    // has to name all three in one error.
    platform::Resources::CheckContentPack(pack);
    ADD_FAILURE() << "a pack holding more than level content was taken";
  } catch (const platform::ResourceError& error) {
    for (const char* name : {"WebRequestUrl.json", "HttpConfig.json", "Image"})
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
  }
  std::filesystem::remove_all(pack);
}

// A level list far beyond any the map can hold is refused by its size before any of it is read.
TEST(ContentPack, AnOversizedLevelListIsRefusedUnread) {
  const auto pack = FreshTestFolder("qw-pack-large");
  // An ofstream creates no folders, so the pack folder has to exist before the next line writes
  // into it.
  std::filesystem::create_directories(pack);
  { std::ofstream(pack / "wengine.json") << R"({"levelModels":[)"; }
  // The stream was closed at the end of its block, so the text is on disk before the size changes.
  // 1 << 30 is the 1073741824 bytes the error must quote.
  std::filesystem::resize_file(pack / "wengine.json", std::uintmax_t{1} << 30);  // sparse
  platform::Resources resources(std::string(QW_SOURCE_DIR) + "/resources", nullptr);
  resources.SetContentFolder(pack);
  try {
    // Constructing the deserializer already loads the list, so the refusal comes from here and not
    // from a later request for a level.
    Brisola::LevelDeserializer levels(resources);
    ADD_FAILURE() << "a 1 GiB level list was read";
  } catch (const platform::ResourceError& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find((pack / "wengine.json").string()), std::string::npos) << what;
    EXPECT_NE(what.find("1073741824 bytes"), std::string::npos) << what;
  }
  std::filesystem::remove_all(pack);
}

// The level scene reads the list at every load through a fast reader; whatever the spelling,
// the result is the record reader's, refused by the same rules.
TEST(LevelList, ReadsAsTheRecordReaderDoes) {
  platform::Resources shipped(std::string(QW_SOURCE_DIR) + "/resources", nullptr);
  // Spellings on which two readers could part: unknown fields, keys in other cases, repeated keys
  // and lists, a whole number written as 2.0, null and a missing list. 4294967298 is 2^32 + 2,
  // which cut to 32 bits would pass as a valid length of 2.
  const std::string cases[] = {
      shipped.LoadText("wengine"),
      R"({"levelModels":[{"letters":["A","B"],"phrases":[2],"par":3,"hint":null}],"version":2})",
      R"({"LevelModels":[{"letters":["A","B"],"phrases":[2]}]})",
      R"({"levelModels":[{"Letters":["C","D"],"PHRASES":[2,2]}]})",
      R"({"levelModels":[{"letters":["A","B"],"letters":["C","D","E"],"phrases":[2]}]})",
      R"({"levelModels":[{"letters":["A","B"],"phrases":[2]}],"LEVELMODELS":[{"letters":["C","D","E"],"phrases":[3]}]})",
      R"({"levelModels":[{"letters":["E","F"],"phrases":[2.0]}]})",
      R"({"levelModels":[{"letters":["A","B"],"phrases":[4294967298]}]})",
      R"({"levelModels":[{"letters":["A","B"],"phrases":null}]})",
      R"({"other":[]})",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    // Stays empty if the record reader throws. The exception is swallowed because a refusal is
    // then the expected outcome.
    std::optional<content::LevelModels> expected;
    try {
      expected = platform::json::Parse<content::LevelModels>(text, "wengine.json");
    } catch (const std::exception&) {
    }
    // The rules are applied by hand to what the record reader gave: at least one level, and no
    // problem in any. A text that fails here has to make ParseLevelList throw.
    const bool accepted =
        expected && !expected->levelModels.empty() &&
        std::all_of(expected->levelModels.begin(), expected->levelModels.end(),
                    [](const auto& level) { return content::LevelProblems(level).empty(); });
    if (!accepted) {
      EXPECT_THROW(content::ParseLevelList(text, "wengine.json"), std::exception);
      continue;
    }
    const content::LevelModels read = content::ParseLevelList(text, "wengine.json");
    // An assert, because the loop below indexes both lists with the same i.
    ASSERT_EQ(read.levelModels.size(), expected->levelModels.size());
    for (std::size_t i = 0; i < read.levelModels.size(); ++i) {
      EXPECT_EQ(read.levelModels[i].letters, expected->levelModels[i].letters) << "level " << i + 1;
      EXPECT_EQ(read.levelModels[i].phrases, expected->levelModels[i].phrases) << "level " << i + 1;
    }
  }
}

TEST(SeasonListAsset, CountsBeyondAMapAreRefusedWithTheirKey) {
  // With at most 1000 seasons of 100 levels a map stays within 100000 levels. Without limits,
  // 2147483647 * 10 would not fit a 32-bit count.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"seasonCount":2147483647,"levelInSeasonCount":10})",
       "SeasonList.json: seasonCount 2147483647 is more than the 1000 seasons a map holds"},
      {R"({"seasonCount":50,"levelInSeasonCount":101})",
       "SeasonList.json: levelInSeasonCount 101 is more than the 100 levels a season holds"},
      {R"({"seasonCount":-3,"levelInSeasonCount":10})",
       "SeasonList.json: seasonCount and levelInSeasonCount must be at least 1"},
  };
  for (const auto& [text, error] : cases) {
    try {
      content::SeasonList::ParseAsset(text, "SeasonList.json");
      ADD_FAILURE() << text;
    } catch (const platform::json::JsonError& e) {
      EXPECT_EQ(std::string(e.what()), error);
    }
  }
  // Both counts stand exactly on their limits, which are still allowed.
  EXPECT_EQ(content::SeasonList::ParseAsset(R"({"seasonCount":1000,"levelInSeasonCount":100})", "s")
                .seasonCount,
            1000);
}

// The game never writes "seasonCount": a stored count no map could hold is reported and the
// shipped seasons are kept, instead of a list of two billion seasons on every start.
TEST(LevelData, AStoredSeasonCountBeyondTheLimitIsReportedAndIgnored) {
  platform::SqliteKeyValueStore store(":memory:");
  content::SeasonList seasons = SixPerSeason(store, 3);
  for (const int stored : {2147483647, 1001, -5}) {
    store.SetInt("seasonCount", stored);
    // Captures what the two reads below write to the error stream. The list object is the same in
    // every round, so it has to report each new bad value and not only the first.
    testing::internal::CaptureStderr();
    EXPECT_EQ(seasons.GetLevelCount(), 18) << stored;
    EXPECT_EQ(seasons.SeasonTemplateList().size(), 3u) << stored;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the stored \"seasonCount\" " + std::to_string(stored)), std::string::npos)
        << log;
    // Looks for the key again, starting one character after its first occurrence. Both reads above
    // meet the bad count, but only one may report it.
    EXPECT_EQ(log.find("seasonCount", log.find("seasonCount") + 1), std::string::npos)
        << "reported once, not at every read: " << log;
  }
  // The limit itself is valid, and the bad values before it do not block a good one: 1000 * 6 =
  // 6000.
  store.SetInt("seasonCount", 1000);
  EXPECT_EQ(seasons.GetLevelCount(), 6000);
}

TEST(SeasonListAsset, LoadsAndRejectsEmptyCounts) {
  platform::SqliteKeyValueStore store(":memory:");
  platform::Resources resources(kFixtures, nullptr);
  content::SeasonList seasons = content::SeasonList::Load(resources, store);
  // The fixture has 2 seasons for these 6 levels, so 3 to a season. The store is empty, so nothing
  // overrides the asset.
  EXPECT_EQ(seasons.GetLevelCount(), 6);
  EXPECT_EQ(seasons.SeasonCount(), 2);
}

}  // namespace
