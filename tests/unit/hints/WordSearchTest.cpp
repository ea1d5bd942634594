/*
 * Checks WordSearch, which returns the shortest dictionary word that a level's letters can spell
 * and a condition accepts, with PlainWordSearch as the reference. Small cases compare both
 * searches with a written answer. Random and shipped levels compare the two with each other, so no
 * expected word has to be known there. Both are built from a dictionary and then asked with the
 * letters and a condition, which lets a test record or change what is accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "content/DictionaryData.h"
#include "content/LevelModels.h"
#include "hints/WordSearch.h"
#include "platform/resources/Resources.h"
#include "unit/hints/PlainWordSearch.h"

namespace {

using Brisola::Hint::WordSearch;
using Condition = WordSearch::Condition;
using Brisola::Hint::PlainWordSearch;

// The meaning "x" is filler; the tests here look only at the spelling.
std::vector<content::WordModel> Words(std::initializer_list<const char*> english) {
  std::vector<content::WordModel> out;
  for (const char* e : english) out.push_back({e, "x"});
  return out;
}

// Accepts every word, so spelling, length and order alone decide the result.
bool Any(const std::string&) {
  return true;
}

// An expected value of nullopt means that no word may be found. Results are in upper case even
// when the dictionary entry is not.
struct Case {
  const char* name;
  std::string letters;
  std::vector<content::WordModel> dictionary;
  Condition condition;
  std::optional<std::string> expected;
};

TEST(WordSearch, SmallCasesMatchThePlainSearch) {
  const Case cases[] = {
      // AA comes before AB, BA: positional order, and A twice in the letters allows it.
      {"repeated letter", "ABA", Words({"ba", "ab", "aa"}), Any, "AA"},
      // BB is a word but the level has one B.
      {"letter used too often", "ABA", Words({"bb", "ba"}), Any, "BA"},
      {"order of the letters, not of the alphabet", "CAT", Words({"at", "ta", "ca"}), Any, "CA"},
      {"shorter wins over earlier", "TAC", Words({"tac", "at"}), Any, "AT"},
      {"dictionary case is ignored", "HIM", Words({"Him", "HI"}), Any, "HI"},
      {"condition skips a word", "HIM", Words({"hi", "him"}),
       [](const std::string& w) { return w != "HI"; }, "HIM"},
      {"no word", "XYZ", Words({"ab", "xx", "xyzw"}), Any, std::nullopt},
      {"condition refuses all", "AB", Words({"ab", "ba"}), [](const std::string&) { return false; },
       std::nullopt},
      {"empty letters", "", Words({"a"}), Any, std::nullopt},
      {"empty dictionary", "ABC", {}, Any, std::nullopt},
      {"word with a space never spelled", "AB", Words({"a b", "ab"}), Any, "AB"},
      {"single letter word", "QA", Words({"qa", "a"}), Any, "A"},
      {"a mark on a tile", "A-B", Words({"ba-", "a-b"}), Any, "A-B"},
      {"lower-case tiles match nothing", "ab", Words({"ab"}), Any, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WordSearch fast(c.dictionary);
    // Both searches face the written answer, so a mistake they share would still show.
    EXPECT_EQ(fast.FindShortestValidWord(c.letters, c.condition), c.expected);
    EXPECT_EQ(PlainWordSearch(c.dictionary).Find(c.letters, c.condition), c.expected);
  }
}

// The fast search asks the condition only about words it could return.
TEST(WordSearch, ConditionSeesOnlySpellableDictionaryWords) {
  // TEAT needs a second T and CAT a C, so EATE spells neither and the condition must not see them.
  // EAT can be made with either E but is asked about once.
  const WordSearch fast(Words({"tea", "eat", "ate", "tee", "teat", "at", "cat"}));
  std::vector<std::string> asked;
  // Refusing every word keeps the search going through all lengths instead of stopping at AT.
  const auto none = fast.FindShortestValidWord("EATE", [&](const std::string& w) {
    asked.push_back(w);
    return false;
  });
  EXPECT_EQ(none, std::nullopt);
  // TEE comes before TEA although the A stands before the second E in EATE, so the order within
  // one length is not simply left to right. A change to the search must keep it.
  EXPECT_EQ(asked, (std::vector<std::string>{"AT", "EAT", "ATE", "TEE", "TEA"}));
}

TEST(WordSearch, RandomSmallLevelsMatchThePlainSearch) {
  // The fixed seed gives the same sequence of numbers on every run, so a failing round can be
  // repeated.
  std::mt19937 rng(12);
  const std::string pool = "AEB'TS";  // with a mark, as an English entry may have
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE(round);
    std::string letters;
    // One to six tiles from a pool of six characters, so repeated letters turn up often.
    const int n = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < n; ++i) letters += pool[rng() % pool.size()];
    std::vector<content::WordModel> dictionary;
    // From 0 to 39 entries, so the dictionary may be empty or hold a word twice.
    const int entries = static_cast<int>(rng() % 40);
    for (int i = 0; i < entries; ++i) {
      std::string w;
      const int len = 1 + static_cast<int>(rng() % 6);
      // Entries are lower case while the tiles are upper case, so each match also depends on the
      // case being ignored. The apostrophe stays as it is.
      for (int k = 0; k < len; ++k) w += static_cast<char>(std::tolower(pool[rng() % pool.size()]));
      dictionary.push_back({w, "x"});
    }
    // A fixed pseudo-random half of the words, as a hint's checks would leave.
    const unsigned salt = rng();
    // The answer depends only on the word and this round's salt, so both searches hear the same
    // however often, and in whatever order, they ask.
    const Condition some = [salt](const std::string& w) {
      return (std::hash<std::string>{}(w) ^ salt) % 2 == 0;
    };
    const WordSearch fast(dictionary);
    const PlainWordSearch plain(dictionary);
    ASSERT_EQ(fast.FindShortestValidWord(letters, Any), plain.Find(letters, Any)) << letters;
    ASSERT_EQ(fast.FindShortestValidWord(letters, some), plain.Find(letters, some)) << letters;
  }
}

TEST(WordSearch, ShippedLevelsMatchThePlainSearch) {
  platform::Resources shipped(std::string(QW_SOURCE_DIR) + "/resources", nullptr);
  const content::LevelModels levels =
      content::ParseLevelList(shipped.LoadText("wengine"), "wengine.json");
  const std::vector<content::WordModel> dictionary =
      content::DictionaryData::Parse(shipped.LoadText("dictionary"), "dictionary.json");
  const WordSearch fast(dictionary);
  const PlainWordSearch plain(dictionary);
  // Refusing short words pushes the search on to longer ones, which a plain first hit would seldom
  // reach.
  const Condition atLeastFour = [](const std::string& w) { return w.size() >= 4; };
  int found = 0;
  for (std::size_t i = 0; i < levels.levelModels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    std::string letters;
    for (const std::string& l : levels.levelModels[i].letters) letters += l;
    const auto first = fast.FindShortestValidWord(letters, Any);
    ASSERT_EQ(first, plain.Find(letters, Any));
    ASSERT_EQ(fast.FindShortestValidWord(letters, atLeastFour), plain.Find(letters, atLeastFour));
    // Hints bought one after another, each skipping the words already given.
    std::set<std::string> given;
    // Holds given by reference, so each inserted word is skipped from the next search on.
    const Condition notGiven = [&](const std::string& w) { return !given.count(w); };
    for (int hint = 0; hint < 3; ++hint) {
      const auto word = fast.FindShortestValidWord(letters, notGiven);
      ASSERT_EQ(word, plain.Find(letters, notGiven)) << "hint " << hint;
      // Running out of words before the third hint is allowed, as long as both searches run out
      // together.
      if (!word) break;
      given.insert(*word);
    }
    found += first.has_value();
  }
  // Every shipped level can be won, so every one has a word to give.
  EXPECT_EQ(found, static_cast<int>(levels.levelModels.size()));
}

}  // namespace
