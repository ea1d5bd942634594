#include "shell/PersianNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/text/Utf8.h"
#include "unit/sdl/SdlFixture.h"

namespace {

TEST(PersianNumbers, WritesPersianDigitsAndReadsThemBack) {
  struct Case {
    std::int64_t value;
    const char* shown;
  };
  const Case cases[] = {
      {0, "۰"},
      {7, "۷"},
      {10, "۱۰"},
      {150, "۱۵۰"},
      {3000, "۳۰۰۰"},
      {-5, "\u200E\u2212۵"},
      {std::numeric_limits<std::int64_t>::min(), "\u200E\u2212۹۲۲۳۳۷۲۰۳۶۸۵۴۷۷۵۸۰۸"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(shell::Persian::Number(c.value), c.shown);
    EXPECT_EQ(shell::Persian::ParseNumber(c.shown), c.value);
  }
  EXPECT_EQ(shell::Persian::Counter(3, 5), "۳/۵");
  EXPECT_EQ(shell::Persian::Counter(12, 3000), "۱۲/۳۰۰۰");
}

TEST(PersianNumbers, DigitsChangeOnlyLatinDigits) {
  EXPECT_EQ(shell::Persian::Digits("نسخه‌ی 2.10 آمد"), "نسخه‌ی ۲.۱۰ آمد");
  EXPECT_EQ(shell::Persian::Digits("HI ۳ 4"), "HI ۳ ۴");
  EXPECT_EQ(shell::Persian::Digits(""), "");
}

// A counter read back from the screen may come in any of the digits a label has shown.
TEST(PersianNumbers, ParsesEveryDigitScriptAndRefusesTheRest) {
  EXPECT_EQ(shell::Persian::ParseNumber("160"), 160);
  EXPECT_EQ(shell::Persian::ParseNumber("-40"), -40);
  EXPECT_EQ(shell::Persian::ParseNumber("+۱۰"), 10);
  EXPECT_EQ(shell::Persian::ParseNumber("١٥٠"), 150);  // Arabic-Indic
  EXPECT_EQ(shell::Persian::ParseNumber("۱5۰"), 150);
  for (const char* bad :
       {"", "-", "\u200E\u2212", "۳/۵", "12a", " 12", "۱۲ ", "۹۲۲۳۳۷۲۰۳۶۸۵۴۷۷۵۸۰۸"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(shell::Persian::ParseNumber(bad), std::nullopt);
  }
}

class PersianCounterBidi : public sdltest::SdlSuite<> {};

// The line as it is drawn, left to right: each shaped run where the layout placed it, the
// characters of a right-to-left run mirrored.
std::u32string Visual(const platform::sdl::TextLayout& layout) {
  std::u32string out;
  int x = -1;
  for (const platform::sdl::TextRun& run : layout.lines.at(0).runs) {
    EXPECT_GT(run.x, x) << "runs are placed left to right";
    x = run.x;
    std::u32string chars = platform::Utf8Decode(run.utf8);
    if (run.rtl) std::reverse(chars.begin(), chars.end());
    out += chars;
  }
  return out;
}

// The numbers of a counter stay in their written order on screen, whether the counter stands
// alone or sits inside a Persian line, and a negative number keeps its sign on its left.
TEST_F(PersianCounterBidi, CountersReadLeftToRightInsideRightToLeftLines) {
  platform::sdl::SdlTextRasterizer text;
  platform::TextStyle style;
  style.size = 40;
  struct Case {
    std::string line;
    std::u32string leftToRight;
  };
  const Case cases[] = {
      {shell::Persian::Counter(3, 5), U"۳/۵"},
      {"کلمه‌ی " + shell::Persian::Counter(3, 5) + " از این مرحله", U"۳/۵"},
      {shell::Persian::Counter(12, 3000), U"۱۲/۳۰۰۰"},
      {"سکه " + shell::Persian::Number(-25), U"\u2212۲۵"},
      {"+" + shell::Persian::Number(10), U"+۱۰"},
      {"ادامه · مرحله‌ی " + shell::Persian::Number(150), U"۱۵۰ ی"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const platform::sdl::TextLayout layout = text.Layout(c.line, style);
    ASSERT_EQ(layout.lines.size(), 1u);
    std::u32string visual = Visual(layout);
    std::erase(visual, U'\u200E');  // the mark has no glyph
    EXPECT_NE(visual.find(c.leftToRight), std::u32string::npos) << platform::Utf8Encode(visual);
  }
}

}  // namespace
