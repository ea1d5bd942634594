#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "review/ReviewSession.h"

namespace {

// A short word is asked among two letters it lacks, so it cannot be read off its tiles; a
// longer one is asked on its own letters.
TEST(ReviewSessionBoard, ShortWordsGetTwoLettersTheyLack) {
  struct Case {
    const char* word;
    std::size_t tiles;
  };
  const Case cases[] = {{"HI", 4}, {"WE", 4}, {"CAT", 5}, {"EEL", 5}, {"WAKE", 4}, {"KEEPING", 7}};
  for (const Case& c : cases) {
    const std::string word = c.word;
    const std::string board = review::ReviewSession::Board(word);
    EXPECT_EQ(board.size(), c.tiles) << word;
    EXPECT_EQ(review::ReviewSession::Board(word), board) << word << ": the same board every time";
    std::string left = board;
    for (char letter : word) {
      const auto at = left.find(letter);
      ASSERT_NE(at, std::string::npos) << word << " on " << board;
      left.erase(at, 1);
    }
    for (char extra : left) EXPECT_EQ(word.find(extra), std::string::npos) << word << " " << board;
    if (word.size() <= review::ReviewSession::kShortWord) {
      EXPECT_EQ(std::count(left.begin(), left.end(), left[0]), 1) << "two different letters";
    }
    EXPECT_EQ(board.find(word) == 0 && board.size() > word.size(), false)
        << word << " is not read off " << board;
  }
}

}  // namespace
