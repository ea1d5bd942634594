#include "hints/WordSearch.h"

#include <algorithm>

#include "content/DictionaryData.h"

namespace Brisola::Hint {

WordSearch::WordSearch(const std::vector<WordModel>& dictionary) {
  words.reserve(dictionary.size());
  for (const WordModel& w : dictionary) words.push_back(DictionaryIndex::ToUpper(w.english));
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
}

std::optional<std::string> WordSearch::FindShortestValidWord(std::string_view letters,
                                                             const Condition& condition) const {
  // A letter that repeats adds no new strings to the order, only the same ones again later, so
  // the first occurrence of each letter fixes its rank and the repeats only add to its count.
  std::string alphabet;
  std::vector<int> left;
  for (char c : letters) {
    const std::size_t at = alphabet.find(c);
    if (at == std::string::npos) {
      alphabet += c;
      left.push_back(1);
    } else {
      ++left[at];
    }
  }
  std::string prefix;
  for (std::size_t length = 1; length <= letters.size(); ++length) {
    if (Walk(prefix, length, 0, words.size(), left, alphabet, condition)) return prefix;
  }
  return std::nullopt;
}

// words[lo, hi) are the words that start with `prefix`; sorted, so those continuing with a
// given character form one run, and the prefix itself (when a word) comes first.
bool WordSearch::Walk(std::string& prefix, std::size_t length, std::size_t lo, std::size_t hi,
                      std::vector<int>& left, std::string_view alphabet,
                      const Condition& condition) const {
  const std::size_t depth = prefix.size();
  if (depth == length) return words[lo].size() == length && condition(words[lo]);
  const auto begin = words.begin() + static_cast<std::ptrdiff_t>(lo);
  const auto end = words.begin() + static_cast<std::ptrdiff_t>(hi);
  // Words no longer than the prefix sort before every continuation of it.
  const auto key = [depth](const std::string& w) {
    return w.size() > depth ? static_cast<int>(static_cast<unsigned char>(w[depth])) : -1;
  };
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    if (left[i] == 0) continue;
    const int c = static_cast<unsigned char>(alphabet[i]);
    const auto first =
        std::partition_point(begin, end, [&](const std::string& w) { return key(w) < c; });
    const auto last =
        std::partition_point(first, end, [&](const std::string& w) { return key(w) <= c; });
    if (first == last) continue;
    prefix.push_back(alphabet[i]);
    --left[i];
    const bool found =
        Walk(prefix, length, static_cast<std::size_t>(first - words.begin()),
             static_cast<std::size_t>(last - words.begin()), left, alphabet, condition);
    ++left[i];
    if (found) return true;
    prefix.pop_back();
  }
  return false;
}

}  // namespace Brisola::Hint
