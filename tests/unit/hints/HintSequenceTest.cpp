#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "coins/ResourceManager.h"
#include "content/DictionaryData.h"
#include "hints/LetterHint.h"
#include "hints/TranslationHint.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "support/PlayFixture.h"
#include "support/ShippedContent.h"
#include "unit/hints/PlainWordSearch.h"

namespace {

using Brisola::Hint::Hint;
using Brisola::Hint::LetterHint;
using Brisola::Hint::PlainWordSearch;
using Brisola::Hint::TranslationHint;

// Shipped levels and dictionary, hints bought in random orders between typed words and reopened
// levels: the hints' words are those of the plain search, and the level can always be won by
// typing afterwards.
class HintSequences : public play_test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    shipped.Use();
  }

  template <class T>
  T& Find(const char* node) {
    return *engine->scenes().ActiveScene()->FindDeep(node)->GetComponent<T>();
  }
  // The hint's next word must be the plain enumeration's under the same checks (on boards the
  // enumeration walks in reasonable time).
  template <class T>
  void Buy(T& hint, const std::string& letters) {
    if (letters.size() <= 6) {
      if (!plain) plain.emplace(content::DictionaryData::GetWordModels());
      const auto expected = plain->Find(letters, [&](const std::string& w) {
        return hint.CheckLetters(w) && hint.CheckCondition(w);
      });
      ASSERT_EQ(hint.FindWord(), expected) << hint.GetHintName() << " over " << letters;
    }
    hint.OnClick();
    Frames(1);
  }

  // Dictionary words the letters spell, of the level's lengths.
  std::vector<std::string> Spellable(const std::string& letters,
                                     const std::vector<std::int32_t>& phrases) {
    std::vector<std::string> out;
    for (const content::WordModel& entry : content::DictionaryData::GetWordModels()) {
      const std::string w = content::DictionaryIndex::ToUpper(entry.english);
      if (std::find(phrases.begin(), phrases.end(), static_cast<int>(w.size())) == phrases.end())
        continue;
      bool fits = true;
      for (char c : w)
        fits = fits &&
               std::count(w.begin(), w.end(), c) <= std::count(letters.begin(), letters.end(), c);
      if (fits && std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
    }
    return out;
  }

  bool Won(std::size_t rows) {
    if (Found().size() != rows) return false;
    for (play::AnswerSymbolGroup* row : Rows())
      if (!row->IsAnswered()) return false;
    return true;
  }

  ShippedContent shipped;
  const content::LevelModels& levels = shipped.levels;
  std::optional<PlainWordSearch> plain;
};

TEST_F(HintSequences, AnyOrderOfHintsLeavesTheLevelWinnable) {
  std::mt19937 rng(2026);
  const int rounds = 60;
  for (int round = 0; round < rounds; ++round) {
    const std::size_t pick = rng() % levels.levelModels.size();
    const Brisola::LevelModel& level = levels.levelModels[pick];
    SCOPED_TRACE("shipped level " + std::to_string(pick + 1));
    std::string letters;
    for (const std::string& l : level.letters) letters += l;
    const std::vector<std::string> words = Spellable(letters, level.phrases);
    const int number = 2 + round % 5;
    store->SetInt("coin", 100000);
    OpenLevel(number, level.phrases, level.letters);
    Wait(0.3f);

    const int steps = 3 + static_cast<int>(rng() % 8);
    for (int step = 0; step < steps && !Won(level.phrases.size()); ++step) {
      switch (rng() % 6) {
        case 0:
        case 1:
          Buy(Find<LetterHint>("LetterHintButton"), letters);
          break;
        case 2:
        case 3:
          Buy(Find<TranslationHint>("TranslationHintButton"), letters);
          break;
        case 4:
          Submit(words[rng() % words.size()]);
          Frames(1);
          break;
        default:
          LeaveLevel();
          OpenLevel(number, level.phrases, level.letters);
          Wait(0.3f);
      }
      if (HasFatalFailure()) return;
    }

    // A player who types every word the letters spell, again and again, fills every row.
    for (int pass = 0; pass < 3 && !Won(level.phrases.size()); ++pass)
      for (const std::string& w : words)
        if (!Won(level.phrases.size())) {
          Submit(w);
          Frames(1);
        }
    Wait(0.5f);
    ASSERT_TRUE(Won(level.phrases.size()))
        << "found " << ::testing::PrintToString(Found()) << " of " << level.phrases.size()
        << " rows; state " << manager().State().dump();
    LeaveLevel();
  }
}

}  // namespace
