/*
 * Judges whether a level can be won, in two stages. The first looks at the level alone and
 * collects a line of text for each fault in its tiles and word lengths. The second needs a
 * dictionary: it builds two maps keyed by word length, words asked for and words the tiles spell,
 * and turns the shortages into one JsonError. The second stage does not repeat the first one's
 * checks; it simply leaves tiles outside A-Z uncounted.
 */
#include "content/LevelRules.h"

#include <array>
#include <set>

namespace content {

namespace {

using LetterCounts = std::array<int, 26>;

bool IsTileLetter(const std::string& letter) {
  return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
}

LetterCounts TileCounts(const Brisola::LevelModel& level) {
  LetterCounts counts{};
  for (const std::string& letter : level.letters)
    if (IsTileLetter(letter)) ++counts[static_cast<std::size_t>(letter[0] - 'A')];
  return counts;
}

std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::vector<std::string> LevelProblems(const Brisola::LevelModel& level) {
  std::vector<std::string> problems;
  const std::size_t tiles = level.letters.size();
  if (tiles == 0) problems.push_back("has no letters");
  // A count this far out is one problem, not one line per tile.
  if (tiles > kMaxLetters) {
    problems.push_back("has " + std::to_string(tiles) + " letters, more than the " +
                       std::to_string(kMaxLetters) + " a board holds");
  } else {
    for (const std::string& letter : level.letters)
      if (!IsTileLetter(letter))
        problems.push_back("letter \"" + letter + "\" is not one of A to Z");
  }
  if (level.phrases.empty()) problems.push_back("asks for no words");
  if (level.phrases.size() > kMaxWords) {
    problems.push_back("asks for " + std::to_string(level.phrases.size()) +
                       " words, more than the " + std::to_string(kMaxWords) + " a level shows");
    // Returning here skips the line per word length, so an oversized list adds a single problem
    // about its words.
    return problems;
  }
  // With 3 tiles, lengths 2 and 3 pass, 1 is reported as below 2 and 4 as longer than its 3
  // letters.
  for (std::int32_t length : level.phrases) {
    if (length < 2)
      problems.push_back("word length " + std::to_string(length) + " is below 2");
    else if (static_cast<std::size_t>(length) > tiles)
      problems.push_back("word length " + std::to_string(length) + " is longer than its " +
                         Plural(tiles, "letter", "letters"));
  }
  return problems;
}

std::map<int, int> WordsNeeded(const Brisola::LevelModel& level) {
  std::map<int, int> needed;
  // Lengths 3, 3, 4 give {3: 2, 4: 1}.
  for (std::int32_t length : level.phrases) ++needed[length];
  return needed;
}

std::map<int, int> WordsSpelled(const Brisola::LevelModel& level,
                                const std::vector<WordModel>& dictionary) {
  std::map<int, std::set<std::string>> words;
  // Makes an empty set for each length asked for. A length the dictionary cannot serve then still
  // comes out as 0, and entries of other lengths are skipped without being spelled.
  for (std::int32_t length : level.phrases) words[length];
  const LetterCounts tiles = TileCounts(level);
  for (const WordModel& entry : dictionary) {
    const auto it = words.find(static_cast<int>(entry.english.size()));
    if (it == words.end()) continue;
    std::string upper = entry.english;
    // A fresh copy for each entry, because different words may use the same tiles.
    LetterCounts left = tiles;
    bool spelled = true;
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      // The range test comes first, since it keeps the index within the 26 counts. The count is
      // compared before it is lowered: tiles A, B, B spell "abb", but "aba" stops at its second A,
      // where 0 are left.
      if (c < 'A' || c > 'Z' || left[static_cast<std::size_t>(c - 'A')]-- == 0) {
        spelled = false;
        break;
      }
    }
    // Stored in upper case, so "Cat" and "CAT" count as one word.
    if (spelled) it->second.insert(std::move(upper));
  }
  std::map<int, int> counts;
  for (const auto& [length, found] : words) counts[length] = static_cast<int>(found.size());
  return counts;
}

std::vector<std::string> Shortfalls(const std::map<int, int>& needed,
                                    const std::map<int, int>& spelled) {
  std::vector<std::string> out;
  for (const auto& [length, count] : needed) {
    const auto it = spelled.find(length);
    // A length missing from the spelled map counts as 0 words.
    const int have = it == spelled.end() ? 0 : it->second;
    if (have < count)
      out.push_back("needs " + Plural(static_cast<std::size_t>(count), "word", "words") + " of " +
                    std::to_string(length) + " letters but its letters spell " +
                    std::to_string(have));
  }
  return out;
}

void CheckWinnable(const Brisola::LevelModel& level, int levelNumber, std::string_view levelSource,
                   const std::vector<WordModel>& dictionary, std::string_view dictionarySource) {
  const std::vector<std::string> shortfalls =
      Shortfalls(WordsNeeded(level), WordsSpelled(level, dictionary));
  if (shortfalls.empty()) return;
  std::string problem = std::string(levelSource) + ": level " + std::to_string(levelNumber) +
                        " cannot be won with " + std::string(dictionarySource) + ": ";
  // A file without a "data" list reads as no words at all.
  if (dictionary.empty()) throw platform::json::JsonError(problem + "it holds no words");
  for (std::size_t i = 0; i < shortfalls.size(); ++i) problem += (i ? "; " : "") + shortfalls[i];
  throw platform::json::JsonError(problem);
}

}  // namespace content
