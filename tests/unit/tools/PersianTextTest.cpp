/*
 * Runs tables of input and expected output through the Persian cleaning and the English folding.
 * Each Persian row goes through CleanPersian first, and PersianProblem then judges the cleaned
 * text, so a row pins both what cleaning repairs and what it leaves to be reported.
 */
#include <gtest/gtest.h>

#include "tools/PersianText.h"

namespace tools {
namespace {

// Text laid out for display is turned round as a whole, yet a number in it keeps its digit order:
// 12 stays 12, and the brackets still enclose their word.
TEST(PersianTextTest, CleaningKeepsTheRulesTheVocabularyHolds) {
  const struct {
    const char* what;
    std::string in, out;
    // Rows that leave this out assert that the cleaned text breaks no rule.
    std::string problem = {};  // what the rules still say of the result
  } cases[] = {
      {"Arabic yeh, alef maksura and kaf", "كتاب ي موسى", "کتاب ی موسی"},
      {"presentation forms in logical order, lam-alef split", "ﺳﻼﻡ", "سلام"},
      {"presentation forms laid out for display", "ﻡﻼﺳ ﺐﺧ", "خب سلام"},
      {"laid out for display, with a number and a note", "(ﻪﻧﺎﺧ) 12 ﺏﺎﺘﮐ", "کتاب 12 (خانه)",
       "holds a digit (write the number in words)"},
      {"laid out for display, letters that join neither way", "ﺭﺩ ﻡﺮﮔ", "گرم در"},
      {"a presentation form of the Arabic yeh meets the yeh rule", "ﭼﺎﻳ", "چای"},
      {"vowel marks go, the tanvin after alef stays", "فَوراً كُتُب", "فوراً کتب"},
      {"nested transliteration", "زندگی /zen/de/gi/، حیات", "زندگی، حیات"},
      {"affixes cut out with a tatweel", "ـدن، ـتن، پسوند", "پسوند"},
      {"Urdu letters are not Persian", "گھر ہے", "گھر ہے",
       "holds ھ (U+06BE), not a letter of the Persian alphabet nor Persian punctuation"},
      {"transliteration and Latin labels out, a Persian note stays",
       "خورشید /xoršid/ (astronomy) (در آسمان)", "خورشید (در آسمان)"},
      {"sense numbers and ASCII separators", "1) دویدن; 2. فرار کردن, گریختن",
       "دویدن، فرار کردن، گریختن"},
      {"a slash between Persian words is an alternative", "خوب/نیکو", "خوب، نیکو"},
      {"spaces and half-spaces", "  می\u200C\u200Cخواهم \u200C رفتن\u00A0\u00A0کتاب\u200C ",
       "می\u200Cخواهم رفتن کتاب"},
      {"tatweel and direction marks", "سـلام\u200F", "سلام"},
      {"control characters separate words", "\f خب\x19سلام\v", "خب سلام"},
      {"separators left by what was taken out", "(n.) ، کتاب ، ، (book)", "کتاب"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string clean = CleanPersian(c.in);
    EXPECT_EQ(clean, c.out);
    EXPECT_EQ(PersianProblem(clean), c.problem);
  }
}

TEST(PersianTextTest, HeadwordsFoldToEnglishSpellingsOnly) {
  // An empty result means no folding exists: ß and æ are not spelled out as ss or ae, and the
  // apostrophe is not dropped.
  const std::pair<std::string, std::string> cases[] = {
      {"café", "cafe"}, {"Naïve", "naive"}, {"façade", "facade"}, {"run", "run"},
      {"straße", ""},   {"æon", ""},        {"don't", ""},        {"سیب", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(FoldEnglish(in), out) << in;
}

}  // namespace
}  // namespace tools
