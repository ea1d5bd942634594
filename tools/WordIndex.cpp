/*
 * Finds the known words that a set of letter tiles can spell. Add gives each distinct word an id,
 * which is its position in both words_ and counts_, and files it under its sorted letters.
 * Formable then either tests every word or looks up every possible selection of tiles, whichever
 * takes fewer steps.
 */
#include "tools/WordIndex.h"

#include <algorithm>

namespace tools {

// `counts` is only partly filled when this returns false. A letter occurring more than 255 times
// also fails, since the counter would wrap to 0.
bool CountLetters(std::string_view upper, LetterCounts& counts) {
  counts.fill(0);
  for (char c : upper) {
    if (c < 'A' || c > 'Z') return false;
    std::uint8_t& n = counts[static_cast<std::size_t>(c - 'A')];
    if (n == 255) return false;
    ++n;
  }
  return true;
}

std::string SortedLetters(const LetterCounts& counts) {
  std::string out;
  for (std::size_t i = 0; i < counts.size(); ++i) out.append(counts[i], static_cast<char>('A' + i));
  return out;
}

int WordIndex::Add(std::string_view word) {
  std::string upper(word);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  LetterCounts counts;
  if (upper.empty() || !CountLetters(upper, counts)) return -1;
  // The id is the size before the push below, so map, words_ and counts_ must grow together.
  const auto [it, fresh] = ids_.try_emplace(upper, static_cast<int>(words_.size()));
  if (!fresh) return it->second;
  words_.push_back(upper);
  counts_.push_back(counts);
  anagrams_[SortedLetters(counts)].push_back(it->second);
  return it->second;
}

// Does not change case, unlike Add: a lower-case query gives -1.
int WordIndex::Find(std::string_view upper) const {
  const auto it = ids_.find(std::string(upper));
  return it == ids_.end() ? -1 : it->second;
}

std::vector<int> WordIndex::Formable(const LetterCounts& tiles, std::size_t maxLength) const {
  std::vector<int> found;
  // Counts the possible selections: AELPP gives 2 * 2 * 2 * 3 = 24. Stopping once it passes the
  // word count also prevents overflow.
  std::size_t subsets = 1;
  for (std::uint8_t n : tiles) {
    subsets *= n + 1u;
    if (subsets > words_.size()) break;
  }
  if (subsets > words_.size()) {
    // Many tiles: testing every word is cheaper than every sub-multiset.
    for (std::size_t id = 0; id < words_.size(); ++id) {
      if (words_[id].size() > maxLength) continue;
      bool fits = true;
      for (std::size_t i = 0; i < 26 && fits; ++i) fits = counts_[id][i] <= tiles[i];
      if (fits) found.push_back(static_cast<int>(id));
    }
    return found;
  }
  // Few tiles (a level has at most 8): visit each sub-multiset once, like an odometer, and look
  // its anagrams up.
  std::vector<std::size_t> letters;
  for (std::size_t i = 0; i < 26; ++i)
    if (tiles[i]) letters.push_back(i);
  LetterCounts pick{};
  std::string key;
  for (;;) {
    key = SortedLetters(pick);
    if (!key.empty() && key.size() <= maxLength) {
      const auto it = anagrams_.find(key);
      if (it != anagrams_.end()) found.insert(found.end(), it->second.begin(), it->second.end());
    }
    // Adds one to the first letter with tiles left and resets those before it. For one A and two
    // P: none, A, P, AP, PP, APP.
    std::size_t k = 0;
    for (; k < letters.size(); ++k) {
      std::uint8_t& n = pick[letters[k]];
      if (n < tiles[letters[k]]) {
        ++n;
        break;
      }
      n = 0;
    }
    // Every letter has rolled over to zero, so all selections were visited.
    if (k == letters.size()) break;
  }
  // Selections do not come in id order. No id repeats, because each word has one sorted key.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace tools
