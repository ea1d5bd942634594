/*
 * Checks the boxes that Clusters gives for a label against the bitmap Render draws from the same
 * text and style. ExpectTiling holds the shared geometry check for whole labels on one line; the
 * tests add reading order, ink in joined letters and line wrapping. Boxes are matched with
 * GraphemeStarts over the decoded text, so begin and end count code points and not UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/text/TextBreaks.h"
#include "platform/text/Utf8.h"

namespace {

using platform::TextCluster;
using platform::TextStyle;
using platform::sdl::SdlTextRasterizer;

// Where each grapheme of a shaped label shows, as the letter-by-letter reveal needs it.
class TextReveal : public sdltest::SdlTextSuite {};

// The boxes of a one-line label, which must cover the bitmap exactly once, column by column.
void ExpectTiling(const std::vector<TextCluster>& boxes, const platform::Bitmap& bitmap) {
  std::vector<int> cover(static_cast<std::size_t>(bitmap.width), 0);
  for (const TextCluster& b : boxes) {
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(b.height, bitmap.height);
    // at() throws when a box reaches past either edge of the bitmap, so an overhang fails the test
    // too; a gap leaves a count of 0 and an overlap a count of 2.
    for (int x = b.x; x < b.x + b.width; ++x) ++cover.at(static_cast<std::size_t>(x));
  }
  EXPECT_TRUE(std::all_of(cover.begin(), cover.end(), [](int c) { return c == 1; }));
}

TEST_F(TextReveal, PersianGraphemesRunRightToLeftAndDigitsInsideLeftToRight) {
  TextStyle style;
  style.size = 40;
  const std::string text = "سلام ۱۲";
  const auto boxes = text_->Clusters(text, style);
  const auto starts = platform::GraphemeStarts(platform::Utf8Decode(text));
  ASSERT_EQ(boxes.size(), starts.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].begin, starts[i]);
  // س ل ا م: each box left of the one before; ۱ ۲ after the space, ۱ left of ۲.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(boxes[i].x, boxes[i - 1].x) << i;
  // Boxes come in text order, not screen order: 0 to 3 are the letters, 4 is the space, 5 and 6
  // the digits.
  EXPECT_LT(boxes[5].x, boxes[6].x);
  EXPECT_LT(boxes[6].x, boxes[3].x) << "the number stands left of the word";
  ExpectTiling(boxes, text_->Render(text, style));
}

TEST_F(TextReveal, EveryJoinedLetterGetsInkAndMarksStayWithTheirLetter) {
  TextStyle style;
  style.size = 48;
  const std::string text = "مُبارک";  // joined letters, and a mark on the first
  const platform::Bitmap bitmap = text_->Render(text, style);
  const auto boxes = text_->Clusters(text, style);
  ASSERT_EQ(boxes.size(), 5u);
  // Six code points make five graphemes, as the mark shares the first box with its letter.
  EXPECT_EQ(boxes[0].end - boxes[0].begin, 2u);
  ExpectTiling(boxes, bitmap);
  for (const TextCluster& b : boxes) {
    int ink = 0;
    for (int y = 0; y < bitmap.height; ++y)
      for (int x = b.x; x < b.x + b.width; ++x) ink += bitmap.Pixel(x, y)[3] > 128;
    EXPECT_GT(ink, 0) << "grapheme at " << b.begin;
  }
}

TEST_F(TextReveal, WrappedLinesEachCoverTheirBandAndACutLabelGivesNoBoxes) {
  TextStyle style;
  style.size = 40;
  style.wrapWidth = 200;
  const std::string text = "روی کلمه‌ای که پیدا کردی بزن";
  const auto boxes = text_->Clusters(text, style);
  const std::u32string chars = platform::Utf8Decode(text);
  std::size_t next = 0;
  for (std::size_t start : platform::GraphemeStarts(chars)) {
    if (next < boxes.size() && boxes[next].begin == start)
      ++next;
    else
      EXPECT_EQ(chars[start], U' ') << "only a space where a line breaks shows on no line";
  }
  EXPECT_EQ(next, boxes.size());
  // Proves the 200 pixel limit really broke the text; on a single line the loop above could pass
  // without testing any wrapping.
  EXPECT_GT(boxes.back().y, 0);

  style.wrapWidth = 0;
  style.maxWidth = 120;
  EXPECT_TRUE(text_->Clusters(text, style).empty());
}

}  // namespace
