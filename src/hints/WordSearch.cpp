#include "hints/WordSearch.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <stdexcept>

#include "content/DictionaryData.h"

namespace Brisola::Hint {

namespace {
bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}
}  // namespace

WordSearch::WordSearch(const std::vector<content::WordModel>& dictionary) {
  words.reserve(dictionary.size());
  for (const content::WordModel& w : dictionary)
    words.push_back(content::DictionaryIndex::ToUpper(w.english));
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  if (words.size() >= kNone) throw std::length_error("dictionary too large for the word search");

  // Breadth first over runs of the sorted list: the words under a node share its prefix, and
  // those going on with one character form one run, so each node's children come out in order.
  struct Pending {
    std::uint32_t node, lo, hi, depth;
  };
  nodes.emplace_back();
  std::deque<Pending> queue{{0, 0, static_cast<std::uint32_t>(words.size()), 0}};
  while (!queue.empty()) {
    auto [at, lo, hi, depth] = queue.front();
    queue.pop_front();
    if (lo < hi && words[lo].size() == depth) nodes[at].word = lo++;
    nodes[at].firstChild = static_cast<std::uint32_t>(nodes.size());
    while (lo < hi) {
      const char c = words[lo][depth];
      std::uint32_t end = lo + 1;
      while (end < hi && words[end][depth] == c) ++end;
      Node& child = nodes.emplace_back();
      child.character = c;
      Node& parent = nodes[at];
      ++parent.children;
      if (IsLetter(c))
        parent.letters |= 1u << (c - 'A');
      else if (parent.letters == 0)
        ++parent.below;
      queue.push_back({static_cast<std::uint32_t>(nodes.size() - 1), lo, end, depth + 1});
      lo = end;
    }
  }
}

std::uint32_t WordSearch::Child(const Node& node, char c) const {
  if (IsLetter(c)) {
    const std::uint32_t bit = 1u << (c - 'A');
    if (!(node.letters & bit)) return kNone;
    return node.firstChild + node.below + std::popcount(node.letters & (bit - 1));
  }
  // Spaces, marks and the like: never on a shipped tile, looked for one by one.
  for (std::uint32_t i = node.firstChild; i < node.firstChild + node.children; ++i)
    if (nodes[i].character == c) return i;
  return kNone;
}

std::optional<std::string> WordSearch::FindShortestValidWord(std::string_view letters,
                                                             const Condition& condition) const {
  // A letter that repeats adds no new strings to the order, only the same ones again later, so
  // the first occurrence of each letter fixes its rank and the repeats only add to its count.
  std::string alphabet;
  std::vector<int> counts;
  for (char c : letters) {
    const std::size_t at = alphabet.find(c);
    if (at == std::string::npos) {
      alphabet += c;
      counts.push_back(1);
    } else {
      ++counts[at];
    }
  }
  const std::size_t k = alphabet.size();

  // One length at a time, the prefixes of that length in order, each with the letters it left.
  // Extending each in turn, letter by letter, keeps the next length in order too.
  std::vector<std::uint32_t> prefixes{0}, next;
  std::vector<int> left = counts, nextLeft;
  for (std::size_t length = 1; length <= letters.size() && !prefixes.empty(); ++length) {
    next.clear();
    nextLeft.clear();
    for (std::size_t p = 0; p < prefixes.size(); ++p) {
      const Node& node = nodes[prefixes[p]];
      if (node.children == 0) continue;
      const int* have = left.data() + p * k;
      for (std::size_t i = 0; i < k; ++i) {
        if (have[i] == 0) continue;
        const std::uint32_t child = Child(node, alphabet[i]);
        if (child == kNone) continue;
        const std::uint32_t word = nodes[child].word;
        if (word != kNone && condition(words[word])) return words[word];
        next.push_back(child);
        nextLeft.insert(nextLeft.end(), have, have + k);
        --nextLeft[nextLeft.size() - k + i];
      }
    }
    prefixes.swap(next);
    left.swap(nextLeft);
  }
  return std::nullopt;
}

}  // namespace Brisola::Hint
