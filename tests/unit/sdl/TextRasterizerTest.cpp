/*
 * Checks how Persian, Latin and mixed text is laid out and drawn, using real fonts. Layout yields
 * lines made of runs in visual order, Measure gives the size and Render the pixels; the tests hold
 * these three against each other and against the same glyphs drawn alone. Pixels are compared
 * after trimming to the ink, so the place of a glyph in its bitmap does not matter. Most tests
 * share the suite's one rasterizer and vary just the style, while the font folder tests at the end
 * build their own. Apart from the trimmed glyphs, expectations are mainly relations between sizes,
 * so they do not hang on exact font metrics.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "SdlFixture.h"
#include "platform/resources/Resources.h"
#include "platform/store/Files.h"
#include "platform/text/TextBreaks.h"
#include "platform/text/Utf8.h"
#include "unit/TestFolder.h"

namespace {

using platform::Bitmap;
using platform::TextAlign;
using platform::TextStyle;
using platform::sdl::SdlTextRasterizer;
using platform::sdl::TextLayout;
using platform::sdl::TextRun;

class TextRasterizerTest : public sdltest::SdlTextSuite {
 protected:
  // A wrap of 0 means that lines break at newlines alone.
  static TextStyle Style(TextAlign align = TextAlign::Left, int wrap = 0) {
    TextStyle s;
    s.size = 40;
    s.align = align;
    s.wrapWidth = wrap;
    return s;
  }
};

// The alpha of a column range trimmed to its ink, so glyphs compare wherever they sit.
struct Ink {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
  // Compares the size as well as the alpha, so the same bytes in another shape differ; two ranges
  // without ink are equal.
  bool operator==(const Ink&) const = default;
};

// Looks at columns x0 up to but not including x1. The bounds start inverted, so a range without
// ink leaves maxX below minX and gives an empty Ink. Any alpha above 0 counts, down to the
// faintest edge pixel.
Ink InkOf(const Bitmap& bm, int x0, int x1) {
  int minX = x1, maxX = x0 - 1, minY = bm.height, maxY = -1;
  for (int y = 0; y < bm.height; ++y)
    for (int x = x0; x < x1; ++x)
      if (bm.Pixel(x, y)[3]) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  Ink ink;
  if (maxX < minX) return ink;
  ink.width = maxX - minX + 1;
  ink.height = maxY - minY + 1;
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) ink.alpha.push_back(bm.Pixel(x, y)[3]);
  return ink;
}

// Searches the first line only and takes a token found anywhere inside a run. The pointer leads
// into the layout, which must outlive it; it is null when no run has the token.
const TextRun* RunContaining(const TextLayout& layout, const std::string& token) {
  for (const auto& run : layout.lines.at(0).runs)
    if (run.utf8.find(token) != std::string::npos) return &run;
  return nullptr;
}

TEST_F(TextRasterizerTest, FontsComeFromFontconfigByFamilyAndWeight) {
  using platform::FontWeight;
  EXPECT_NE(text_->FontPath(SdlTextRasterizer::kArabicFamily, FontWeight::Regular)
                .find("NotoSansArabic-Regular"),
            std::string::npos);
  EXPECT_NE(text_->FontPath(SdlTextRasterizer::kArabicFamily, FontWeight::Bold)
                .find("NotoSansArabic-Bold"),
            std::string::npos);
  EXPECT_NE(
      text_->FontPath(SdlTextRasterizer::kLatinFamily, FontWeight::Bold).find("NotoSans-Bold"),
      std::string::npos);
  // Fontconfig answers a request for an unknown family with its nearest match, so the rasterizer
  // has to notice the substitution and name the family that is absent.
  try {
    text_->FontPath("Quorvel Missing Sans", FontWeight::Regular);
    ADD_FAILURE() << "an absent family resolved";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Quorvel Missing Sans"), std::string::npos) << e.what();
  }
}

TEST_F(TextRasterizerTest, MixedLinesPlaceRunsInVisualOrder) {
  struct Case {
    const char* text;
    std::vector<std::string> leftToRight;
  };
  // The first strong letter sets the direction of the line. Text that starts in Persian puts its
  // first word rightmost, so the tokens appear here in reverse of their typed order; the line
  // starting with "Level" keeps its order.
  const Case cases[] = {
      {"سلام 123 HI", {"HI", "123", "سلام"}},
      {"سلام ۱۲۳", {"۱۲۳", "سلام"}},
      {"من English می‌خوانم", {"می‌خوانم", "English", "من"}},
      {"Level 5: سطح یک", {"Level 5", "سطح یک"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TextLayout layout = text_->Layout(c.text, Style());
    ASSERT_EQ(layout.lines.size(), 1u);
    // Starts below 0 so that a first run at x = 0 passes the strict comparison.
    int previousX = -1;
    for (const std::string& token : c.leftToRight) {
      const TextRun* run = RunContaining(layout, token);
      ASSERT_NE(run, nullptr) << token;
      EXPECT_GT(run->x, previousX) << token;
      previousX = run->x;
      // These are lead bytes of Arabic letters and Persian digits in UTF-8, and an ASCII token
      // contains none of them. So ۱۲۳ counts as Arabic script while 123 does not.
      const bool persian = token.find("\xd8") != std::string::npos ||
                           token.find("\xd9") != std::string::npos ||
                           token.find("\xdb") != std::string::npos;
      EXPECT_EQ(run->arabicScript, persian) << token;
    }
  }
}

TEST_F(TextRasterizerTest, NumbersInsidePersianReadLeftToRight) {
  const std::pair<const char*, const char*> cases[] = {
      {"سلام 123 HI", "123"},
      {"سلام ۱۲۳", "۱۲۳"},
      {"قیمت ۴۵۶ تومان", "۴۵۶"},
  };
  for (const auto& [line, number] : cases) {
    SCOPED_TRACE(line);
    const TextLayout layout = text_->Layout(line, Style());
    const TextRun* run = RunContaining(layout, number);
    ASSERT_NE(run, nullptr);
    // Digits run left to right even in a right-to-left line, and in Persian digits too.
    EXPECT_FALSE(run->rtl);
    const Bitmap pixels = text_->Render(line, Style());
    const Ink inLine = InkOf(pixels, run->x, run->x + run->width);
    // The number drawn alone has to match pixel for pixel, which checks both the order of the
    // digits and the run's x and width.
    EXPECT_EQ(inLine, InkOf(text_->Render(number, Style()), 0, run->width));
    std::string reversed = number;  // each digit here is one UTF-8 unit or two bytes
    // Three ASCII digits are 3 bytes and can be reversed one by one. Three Persian digits are 6
    // bytes, so they are swapped as pairs, since reversing single bytes would break the UTF-8.
    if (reversed.size() == 3)
      std::reverse(reversed.begin(), reversed.end());
    else
      reversed = reversed.substr(4, 2) + reversed.substr(2, 2) + reversed.substr(0, 2);
    // Shows that the comparison above can tell the order of the digits at all.
    EXPECT_NE(inLine, InkOf(text_->Render(reversed, Style()), 0, run->width));
  }
}

TEST_F(TextRasterizerTest, FirstLogicalGlyphSitsOnTheParagraphsLeadingSide) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
  };
  // In "۱ ب" the digit comes first but has no strong direction, so the letter makes the paragraph
  // right to left and the digit lands on the right. In "b ا" the Latin letter comes first and the
  // line stays left to right.
  const Case cases[] = {{"ب ا", "ا", "ب"}, {"a b", "a", "b"}, {"۱ ب", "ب", "۱"}, {"b ا", "b", "ا"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Bitmap bm = text_->Render(c.text, Style());
    // Split at the blank columns of the space between the two glyphs.
    auto inked = [&](int x) {
      for (int y = 0; y < bm.height; ++y)
        if (bm.Pixel(x, y)[3]) return true;
      return false;
    };
    // The first loop skips the blank margin, the second crosses the left glyph, and gap stops at
    // the blank column after it. Dots above or below a letter share its columns and do not split
    // it.
    int gap = 0;
    while (gap < bm.width && !inked(gap)) ++gap;
    while (gap < bm.width && inked(gap)) ++gap;
    // Reaching the full width would mean that no blank column separates the glyphs.
    ASSERT_LT(gap, bm.width);
    const Bitmap left = text_->Render(c.left, Style());
    const Bitmap right = text_->Render(c.right, Style());
    EXPECT_EQ(InkOf(bm, 0, gap), InkOf(left, 0, left.width));
    EXPECT_EQ(InkOf(bm, gap, bm.width), InkOf(right, 0, right.width));
  }
}

TEST_F(TextRasterizerTest, PersianLettersJoin) {
  // Joined forms are narrower than the isolated letters laid side by side.
  const Bitmap word = text_->Render("سلام", Style());
  int isolated = 0;
  for (const char* letter : {"س", "ل", "ا", "م"})
    isolated += static_cast<int>(text_->Measure(letter, Style()).size.x);
  // Asks for at least a tenth less, so that rounding in the separate measurements cannot pass for
  // joining.
  EXPECT_LT(word.width, isolated * 9 / 10);
}

TEST_F(TextRasterizerTest, ZeroWidthNonJoinerBreaksTheJoin) {
  const std::string withZwnj = "می\u200Cخواهم";
  const std::string without = "میخواهم";
  // The non-joiner has to stay in the text of a single run: it must reach the shaper to part the
  // letters, yet must not split the word into two runs.
  const TextLayout layout = text_->Layout(withZwnj, Style());
  ASSERT_EQ(layout.lines.at(0).runs.size(), 1u);
  EXPECT_EQ(layout.lines[0].runs[0].utf8, withZwnj);
  const Bitmap a = text_->Render(withZwnj, Style());
  const Bitmap b = text_->Render(without, Style());
  // Parted letters take their wider end and start forms.
  EXPECT_GT(a.width, b.width);
  EXPECT_NE(InkOf(a, 0, a.width), InkOf(b, 0, b.width));
}

TEST_F(TextRasterizerTest, RendersWhiteGlyphsAtMeasuredSize) {
  // The last string holds bytes that are not valid UTF-8; it has to be drawn like the others
  // instead of throwing.
  for (const char* s :
       {"Hello", "سلام دنیا", "Score: ۱۲۳ امتیاز", "two\nlines", "bad \xff\xc3 utf8"}) {
    SCOPED_TRACE(s);
    const Bitmap bm = text_->Render(s, Style(TextAlign::Center));
    const platform::Vec2 size = text_->Measure(s, Style(TextAlign::Center)).size;
    ASSERT_FALSE(bm.empty());
    EXPECT_EQ(bm.width, static_cast<int>(size.x));
    EXPECT_EQ(bm.height, static_cast<int>(size.y));
    bool opaque = false, allWhite = true;
    for (int y = 0; y < bm.height; ++y)
      for (int x = 0; x < bm.width; ++x) {
        const std::uint8_t* p = bm.Pixel(x, y);
        opaque |= p[3] == 255;
        // Pixels with alpha 0 are checked as well: colour there would bleed into the edges of the
        // glyphs once the picture is filtered or tinted.
        allWhite &= p[0] == 255 && p[1] == 255 && p[2] == 255;
      }
    EXPECT_TRUE(opaque);
    EXPECT_TRUE(allWhite);
  }
}

TEST_F(TextRasterizerTest, EmptyTextIsAnEmptyBitmap) {
  EXPECT_TRUE(text_->Render("", Style()).empty());
  EXPECT_EQ(text_->Measure("", Style()).size, platform::Vec2(0, 0));
  // A newline alone has lines but no ink, and still counts as empty.
  EXPECT_TRUE(text_->Render("\n", Style()).empty());
}

TEST_F(TextRasterizerTest, WrapsAtSpacesAndAlignsEachLine) {
  const std::string sentence = "این یک جمله طولانی است که باید در چند خط بشکند";
  const TextLayout one = text_->Layout(sentence, Style());
  ASSERT_EQ(one.lines.size(), 1u);
  // A third of the width on one line forces at least three lines, whatever the font's metrics.
  const int wrap = one.width / 3;
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    const TextLayout wrapped = text_->Layout(sentence, Style(align, wrap));
    ASSERT_GE(wrapped.lines.size(), 3u);
    std::string rejoined;
    for (const auto& line : wrapped.lines) {
      EXPECT_LE(line.width, wrap);
      EXPECT_GE(line.x, 0);
      EXPECT_LE(line.x + line.width, wrapped.width);
      // The room left in a line is measured against the whole layout, not the wrap width. Centring
      // halves it as an integer, so a slack of 7 puts the line at 3 and leaves 4 on the right.
      const int slack = wrapped.width - line.width;
      const int expected = align == TextAlign::Left    ? 0
                           : align == TextAlign::Right ? slack
                                                       : slack / 2;
      EXPECT_EQ(line.x, expected);
      // Runs of an RTL line come back in visual order; reading them right to left restores it.
      std::string text;
      for (auto it = line.runs.rbegin(); it != line.runs.rend(); ++it) text += it->utf8;
      // The space at a break belongs to neither line, so one is put back for each break.
      rejoined += (rejoined.empty() ? "" : " ") + text;
    }
    EXPECT_EQ(rejoined, sentence);
    EXPECT_GT(text_->Render(sentence, Style(align, wrap)).height, 2 * one.height);
  }

  // A word longer than the wrap width keeps its own line rather than breaking.
  EXPECT_EQ(text_->Layout("a verylongword b", Style(TextAlign::Left, 10)).lines.size(), 3u);
}

TEST_F(TextRasterizerTest, NewlinesAndLineSpacingStackLines) {
  TextStyle tight = Style();
  TextStyle loose = Style();
  loose.lineSpacing = 2.0f;
  const TextLayout a = text_->Layout("one\nدو\nthree", tight);
  const TextLayout b = text_->Layout("one\nدو\nthree", loose);
  ASSERT_EQ(a.lines.size(), 3u);
  // A line starts where the one above ends, so the step is the height of the line above, which may
  // differ from that of the Persian line itself.
  EXPECT_EQ(a.lines[1].y, a.lines[0].height);
  // The spacing multiplies the step to the next line.
  EXPECT_EQ(b.lines[1].y, 2 * b.lines[0].height);
  EXPECT_GT(b.height, a.height);
}

TEST_F(TextRasterizerTest, BoldAndSizeChangeTheGlyphs) {
  TextStyle bold = Style();
  bold.weight = platform::FontWeight::Bold;
  TextStyle big = Style();
  big.size = 80;
  for (const char* s : {"Words", "کلمه‌ها"}) {
    const platform::Vec2 regular = text_->Measure(s, Style()).size;
    EXPECT_GT(text_->Measure(s, bold).size.x, regular.x) << s;
    // Double the size should give about double the height; 1.8 leaves room for metrics rounded to
    // whole pixels.
    EXPECT_GT(text_->Measure(s, big).size.y, regular.y * 1.8f) << s;
  }
}

// The text a layout shows, in logical order, lines joined by newlines.
std::string Shown(const TextLayout& layout, bool rtl) {
  std::string out;
  for (const auto& line : layout.lines) {
    if (!out.empty()) out += "\n";
    // A line of one run comes out the same either way, so the flag matters only where a line has
    // several runs.
    if (rtl)
      for (auto it = line.runs.rbegin(); it != line.runs.rend(); ++it) out += it->utf8;
    else
      for (const auto& run : line.runs) out += run.utf8;
  }
  return out;
}

// The gap goes between pieces and not after the last. Reserving first spares the strings of a
// million pieces from growing step by step.
std::string Repeat(const std::string& piece, std::size_t times, const std::string& gap = "") {
  std::string out;
  out.reserve((piece.size() + gap.size()) * times);
  for (std::size_t i = 0; i < times; ++i) out += (i ? gap : "") + piece;
  return out;
}

// A 0 in wrap, maxWidth or maxHeight means that the case sets no such limit.
struct LongCase {
  const char* name;
  std::string text;
  int wrap, maxWidth, maxHeight;
  platform::Cut cutAtLeast;  // how the last line may end before its "…"
};

TEST_F(TextRasterizerTest, LongTextEndsInAnEllipsisInsideItsLimits) {
  using platform::Cut;
  // The word has nine code points in 19 bytes, so 60000 of them with spaces between come to
  // 1,199,999 bytes.
  const std::string word =
      "\u0633\u0644\u0627\u0645\u200C\u06A9\u0631\u062F\u0646";  // سلام‌کردن
  const std::string kilobyte = Repeat(word, 120, " ");
  const std::string megabyte = Repeat(word, 60000, " ");
  const std::string letters(1000000, 'a');
  const LongCase cases[] = {
      {"1 KB meaning in two lines", kilobyte, 600, 600, 130, Cut::Word},
      {"1 KB meaning on one line", kilobyte, 0, 600, 0, Cut::Word},
      {"1 MB meaning in two lines", megabyte, 600, 600, 130, Cut::Word},
      {"1 MB meaning without limits", megabyte, 600, 0, 0, Cut::Word},
      {"1 MB meaning on one line without limits", megabyte, 0, 0, 0, Cut::Word},
      {"million-letter word", letters, 0, 600, 0, Cut::Letter},
      {"million-letter word wrapped", letters, 600, 600, 300, Cut::Letter},
      {"million lines", Repeat("line", 1000000, "\n"), 0, 600, 200, Cut::Word},
      // Only after an alef or the ZWNJ may a joined Persian word be cut.
      {"Persian word without spaces", Repeat(word, 5000), 0, 600, 0, Cut::Letter},
  };
  for (const LongCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextStyle style = Style();
    style.wrapWidth = c.wrap;
    style.maxWidth = c.maxWidth;
    style.maxHeight = c.maxHeight;
    const TextLayout layout = text_->Layout(c.text, style);
    // Where the style sets no limit, the rasterizer's own largest side still holds, so even the
    // unlimited cases must end up cut.
    const int width = c.maxWidth ? c.maxWidth : SdlTextRasterizer::kMaxSide;
    const int height = c.maxHeight ? c.maxHeight : SdlTextRasterizer::kMaxSide;
    EXPECT_TRUE(layout.cut);
    ASSERT_FALSE(layout.lines.empty());
    EXPECT_LE(layout.width, width);
    EXPECT_LE(layout.height, height);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, width);

    // The Latin cases start with 'a' or 'l'; the others start with a byte of a Persian letter.
    const bool rtl = c.text.front() != 'a' && c.text.front() != 'l';
    std::string shown = Shown(layout, rtl);
    const std::string ellipsis = "\u2026";
    // Must come before the subtraction below, which would wrap round for a shorter string.
    ASSERT_GE(shown.size(), ellipsis.size());
    ASSERT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
    shown.resize(shown.size() - ellipsis.size());
    EXPECT_EQ(shown.find("\u200D"), std::string::npos) << "cut inside a join";
    // What shows is where the text starts, with the line breaks where its spaces or newlines
    // were, cut where the case allows.
    std::string expected = c.text.substr(0, shown.size());
    // Wrapped cases have line breaks where the text has spaces. Unwrapped ones keep their
    // newlines, as those come from the text itself. Both characters are one byte, so the lengths
    // still agree.
    if (c.wrap > 0) std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, expected);
    // The rules for cutting depend on what follows a letter, so the text is taken 64 bytes beyond
    // the cut. That may split a character at the far end, well away from the place being looked
    // up.
    const std::u32string head = platform::Utf8Decode(c.text.substr(0, shown.size() + 64));
    const std::size_t at = platform::Utf8Length(shown);
    // The index counts code points, not bytes, and stands for the place before that code point.
    // Cut kinds are ordered, so a better place to cut than the case asks for also passes.
    EXPECT_GE(platform::TextCuts(head)[at], c.cutAtLeast) << "cut at code point " << at;

    const Bitmap pixels = text_->Render(c.text, style);
    EXPECT_EQ(pixels.width, layout.width);
    EXPECT_EQ(pixels.height, layout.height);
  }
}

TEST_F(TextRasterizerTest, TextThatFitsItsLimitsIsUnchanged) {
  for (int wrap : {0, 200})
    for (const char* s : {"Hello", "سلام دنیا", "این یک جمله طولانی است که باید بشکند", "a\nb"}) {
      SCOPED_TRACE(std::string(s) + " wrapped at " + std::to_string(wrap));
      TextStyle free = Style(TextAlign::Center, wrap);
      const TextLayout open = text_->Layout(s, free);
      TextStyle limited = free;
      // The limits are set to exactly the size the text takes, so they have to be inclusive.
      limited.maxWidth = open.width;
      limited.maxHeight = open.height;
      const TextLayout fitted = text_->Layout(s, limited);
      EXPECT_FALSE(fitted.cut);
      EXPECT_EQ(Shown(fitted, true), Shown(open, true));
      EXPECT_EQ(text_->Render(s, limited).pixels, text_->Render(s, free).pixels);

      // A pixel less and it no longer fits (a wrapped text would wrap again instead).
      limited.maxHeight = open.height - 1;
      // Losing one pixel of height costs a text of several lines its last line. A single line is
      // kept even when it is too tall, because there would be nothing left to show.
      EXPECT_EQ(text_->Measure(s, limited).cut, open.lines.size() > 1);
      // Lifts the height limit again so that the width alone decides below.
      limited.maxHeight = 0;
      limited.maxWidth = open.width - 1;
      if (wrap == 0) {
        EXPECT_TRUE(text_->Measure(s, limited).cut);
      }
    }
}

TEST_F(TextRasterizerTest, AJoinedWordWithNowhereElseToCutKeepsItsShape) {
  // Unlike the long texts above, which must not show a joiner, this word offers no good place to
  // cut, so a joiner before the ellipsis is expected.
  const std::string beh = Repeat("\u0628", 400);  // بببب...: every letter joins the next
  TextStyle style = Style();
  style.maxWidth = 300;
  const TextLayout layout = text_->Layout(beh, style);
  const std::string shown = Shown(layout, true);
  // The joiner after the last letter keeps it in its joined form before the "…".
  EXPECT_NE(shown.find("\u0628\u200D\u2026"), std::string::npos);
  EXPECT_LE(layout.width, 300);
}

TEST_F(TextRasterizerTest, HugeFontSizesAreClamped) {
  TextStyle style = Style();
  style.size = 1e9f;
  const Bitmap huge = text_->Render("W", style);
  // A line is taller than its font size, since it has room above and below the letters, hence the
  // factor of 2.
  EXPECT_LE(huge.height, 2 * SdlTextRasterizer::kMaxFontPixels);
  // NaN fails every comparison, so a clamp made of plain comparisons would let it through to the
  // font.
  style.size = std::nanf("");
  EXPECT_NO_THROW(text_->Render("W", style));
}

}  // namespace

namespace {

// Uses the suite without a shared rasterizer, because the fonts folder is chosen when a rasterizer
// is built and differs between the parts of this test.
class PersianFontTest : public sdltest::SdlSuite<> {};

// The shipped fonts folder holds Vazirmatn from its npm package; with the package missing,
// Persian falls back to Noto Sans Arabic and still draws.
TEST_F(PersianFontTest, VazirmatnFromTheResourcesAndNotoWithoutThePackage) {
  using platform::FontWeight;
  const std::filesystem::path resources = std::filesystem::path(QW_SOURCE_DIR) / "resources";
  {
    SdlTextRasterizer text({resources / platform::Resources::kFontFolder});
    ASSERT_EQ(text.PersianFamily(), SdlTextRasterizer::kPersianFamily)
        << "scripts/install-deps installs the vazirmatn package in resources/fonts";
    for (const auto& [weight, file] : {std::pair{FontWeight::Regular, "Vazirmatn-Regular.ttf"},
                                       std::pair{FontWeight::Bold, "Vazirmatn-Bold.ttf"}}) {
      const std::filesystem::path found = text.FontPath(text.PersianFamily(), weight);
      // Compares the files themselves, so links or another spelling of the path do not matter.
      EXPECT_TRUE(
          std::filesystem::equivalent(found, resources / platform::Resources::kFontFolder / file))
          << found;
    }
  }
  // The web view's process sees the same files through the configuration written for it.
  const std::filesystem::path empty = FreshTestFolder("qw-fonts");
  {
    const std::filesystem::path file = empty / "fonts.conf";
    platform::WriteFileAtomically(
        file, platform::sdl::FontConfigFile({resources / platform::Resources::kFontFolder}));
    // A configuration of its own, apart from the process's default one, so a match can only come
    // through the file just written.
    FcConfig* config = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), 1));
    ASSERT_TRUE(FcConfigBuildFonts(config));
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Vazirmatn"));
    // Substitutions from the configuration and then the defaults have to be applied before
    // FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* found = nullptr;
    ASSERT_NE(match, nullptr);
    // The string stays owned by the match, so it must be used before the match is destroyed.
    FcPatternGetString(match, FC_FILE, 0, &found);
    EXPECT_TRUE(std::filesystem::equivalent(
        reinterpret_cast<const char*>(found),
        resources / platform::Resources::kFontFolder / "Vazirmatn-Regular.ttf"));
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
  }
  // A folder without fonts and a folder that does not exist both stand for the missing package,
  // and neither may stop the rasterizer from being built.
  for (const std::filesystem::path& folder : {empty, empty / "missing"}) {
    SCOPED_TRACE(folder);
    SdlTextRasterizer text({folder});
    EXPECT_EQ(text.PersianFamily(), SdlTextRasterizer::kArabicFamily);
    TextStyle style;
    style.size = 40;
    const TextLayout layout = text.Layout("مرحله‌ی ۱۲", style);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.lines[0].runs.at(0).arabicScript);
    // The right family name is not enough: the fallback font has to draw the text too.
    EXPECT_GT(text.Render("مرحله‌ی ۱۲", style).width, 0);
  }
  std::filesystem::remove_all(empty);
}

}  // namespace
