/*
 * Checks the praise for quick words and the text and graphic fades by stepping them by hand, with
 * no game running. Elapsed seconds are passed to the praise manager, the letter fader is advanced
 * one step at a time, and the graphic fades run on a tween manager local to the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/text/TextBreaks.h"
#include "platform/text/Utf8.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/EncourageManager.h"
#include "shell/AllChildFader.h"
#include "shell/TextFader.h"

namespace {

// Seconds since the previous accepted word (or the level's start), and whether praise follows.
struct Word {
  float after;
  bool praised;
};

TEST(Encourage, QuickWordsArePraisedAndOnlyTheFirstSlowOneGoesWithout) {
  const struct {
    const char* name;
    std::vector<Word> words;
  } cases[] = {
      {"two quick words", {{5, true}, {5, true}}},
      {"slow, then slow again", {{25, false}, {30, true}, {40, true}}},
      {"a quick word does not forgive the slow one", {{25, false}, {3, true}, {21, true}}},
      {"exactly at the window's end is slow", {{20, false}, {19, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager for each case, because it remembers that a slow word has already gone without
    // praise.
    play::EncourageManager manager;
    // Starts with a full window, which the cases put at 20 seconds: 19 would be quick, 20 is
    // already slow.
    manager.timer = manager.timerSize;
    for (const Word& w : c.words) {
      manager.Tick(w.after);
      EXPECT_EQ(manager.ShouldEncourage(), w.praised) << "after " << w.after << " s";
    }
  }
}

// Collects the alphas after every step until the fader reports the end. The limit of 100 makes a
// fader that never ends fail the comparison instead of hanging the test.
std::vector<std::vector<int>> Reveal(const std::string& text) {
  Animation::TextFader::Steps steps(platform::GraphemeStarts(platform::Utf8Decode(text)).size());
  std::vector<std::vector<int>> seen;
  bool done = false;
  while (!done && seen.size() < 100) {
    done = steps.Advance();
    seen.push_back(steps.alphas);
  }
  return seen;
}

TEST(TextFader, EachGraphemeRisesInThreeStepsOneStepAfterTheOneBefore) {
  // A grapheme goes 127, 254, 255, and the next starts one step later, so three graphemes need
  // five steps.
  const std::vector<std::vector<int>> latin = {
      {127, 0, 0}, {254, 127, 0}, {255, 254, 127}, {255, 255, 254}, {255, 255, 255}};
  EXPECT_EQ(Reveal("abc"), latin);
  // "سلام" joins its letters: still one step per letter, in reading order. The mark on "مُ"
  // belongs to its letter, so they rise together.
  EXPECT_EQ(Reveal("سلا"), latin);
  EXPECT_EQ(Reveal("مُنا"), latin);
  // A number inside Persian text goes digit by digit in logical order, spaces included.
  const auto mixed = Reveal("تا ۱۲");
  ASSERT_EQ(mixed.front().size(), 5u);
  EXPECT_EQ(mixed[1], (std::vector<int>{254, 127, 0, 0, 0}));
  EXPECT_EQ(mixed.size(), 7u) << "a text of n graphemes shows fully after n + 2 steps";
  EXPECT_EQ(mixed.back(), std::vector<int>(5, 255));
  // Even an empty text takes one step, which reports the end at once.
  EXPECT_EQ(Reveal("").size(), 1u);
}

TEST(TextFader, ModifyStringMarksOnlyTheFirstSpace) {
  using Animation::TextFader;
  EXPECT_EQ(TextFader::ModifyString("روی کلمه بزن"), "روی<size=1>{</size> کلمه بزن");
  // A text that already holds a brace comes back unchanged, although it has spaces.
  EXPECT_EQ(TextFader::ModifyString("a {b} c"), "a {b} c");
  EXPECT_EQ(TextFader::ModifyString("آفرین!"), "آفرین!");
}

TEST(AllChildFader, AGraphicFadesWithEverythingInsideItAndOldFadesStop) {
  platform::TweenManager manager;
  platform::Tweens::Scope scope(manager);
  platform::GameObject root("Card");
  auto& image = root.AddComponent<platform::Image>();
  auto& text = root.CreateChild("Label")->AddComponent<platform::Text>();
  // This fade would pull the label toward 0.5 while the new one takes it to 0, so it has to stop.
  auto older = platform::Tween::Fade(text, 0.5f, 1);
  const auto fades = Animation::AllChildFader::FadeAllChild(image, 0, 0.4f);
  ASSERT_EQ(fades.size(), 3u) << "the image, the image again in its tree, the label";
  EXPECT_TRUE(fades.front().core()->Matches(&image));
  EXPECT_TRUE(fades.back().core()->Matches(&text));
  EXPECT_FALSE(older.IsActive());
  // One second is well past the 0.4 s fade, so both alphas must be exactly 0.
  manager.Update(1, 1);
  EXPECT_EQ(image.alpha(), 0);
  EXPECT_EQ(text.alpha(), 0);
}

}  // namespace
