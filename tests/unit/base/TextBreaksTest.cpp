#include "platform/text/TextBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Utf8.h"

namespace {

using platform::Cut;

// One letter per cut between characters: '.' none, 'j' joined, 'l' letter, 'w' word.
std::string CutsBetween(const std::u32string& text) {
  const std::vector<Cut> cuts = platform::TextCuts(text);
  std::string out;
  for (std::size_t i = 1; i < text.size(); ++i)
    out += cuts[i] == Cut::None     ? '.'
           : cuts[i] == Cut::Joined ? 'j'
           : cuts[i] == Cut::Letter ? 'l'
                                    : 'w';
  return out;
}

struct CutCase {
  const char* name;
  std::u32string text;
  const char* cuts;
};

class TextCutsTest : public testing::TestWithParam<CutCase> {};

TEST_P(TextCutsTest, MarksWhereALineMayEnd) {
  const CutCase& c = GetParam();
  EXPECT_EQ(CutsBetween(c.text), c.cuts);
  const std::vector<Cut> cuts = platform::TextCuts(c.text);
  EXPECT_EQ(cuts.front(), Cut::Word);
  EXPECT_EQ(cuts.back(), Cut::Word);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextCutsTest,
    testing::Values(CutCase{"LatinWords", U"ab cd", "lwll"},
                    CutCase{"CombiningMarkStaysWithItsLetter", U"e\u0301x", ".l"},
                    // سلام: seen, lam and alef join; alef never joins the letter after it.
                    CutCase{"PersianWord", U"\u0633\u0644\u0627\u0645", "jjl"},
                    // A fatha is transparent: the beh on each side still join.
                    CutCase{"HarakatAreTransparent", U"\u0628\u064E\u0628", ".j"},
                    // می‌روم: the ZWNJ belongs to the yeh before it and ends the join.
                    CutCase{"ZeroWidthNonJoiner", U"\u0645\u06CC\u200C\u0631\u0648\u0645", "j.lll"},
                    CutCase{"TatweelJoinsBothSides", U"\u0628\u0640\u0628", "jj"},
                    CutCase{"EmojiSequenceIsOneGrapheme", U"\U0001F469\u200D\U0001F4BBx", "..l"},
                    CutCase{"PersianWords", U"\u0628\u0628 \u0628\u0628", "jwlj"}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(TextPreviewTest, KeepsShortTextAndCutsLongTextAtACodePoint) {
  EXPECT_EQ(platform::TextPreview("hello"), "hello");
  const std::string persian(3000, 'x');
  EXPECT_EQ(platform::TextPreview(persian, 5), "xxxxx… (3000 bytes)");
  std::string meaning;
  for (int i = 0; i < 1000; ++i) meaning += "\u0633";  // two bytes each
  const std::string preview = platform::TextPreview(meaning, 3);
  EXPECT_EQ(preview, "\u0633\u0633\u0633… (2000 bytes)");
  EXPECT_TRUE(platform::Utf8IsValid(platform::TextPreview(std::string(50, '\xFF'), 10)));
}

}  // namespace
