/*
 * Loads WordNet's files into memory and answers questions about a word's senses, related words and
 * usual part of speech. Read keeps the data files as raw text and builds entries from the index
 * files, whose numbers are byte offsets into that text; the use counts are then laid over those
 * entries. Senses and Related follow the offsets through Parse on each call, while MostUsedPos
 * needs only the counts. A part of speech is a number from 0 to 3 throughout, indexing the name
 * tables, the data texts and the lists in an entry alike.
 */
#include "tools/WordSenses.h"

#include <charconv>

#include "platform/store/Files.h"
#include "tools/TextLines.h"
#include "tools/ToolError.h"

namespace tools {

namespace {

// Both tables must keep the same order, because one index selects the file to read and the name to
// report.
constexpr const char* kPosFiles[] = {"noun", "verb", "adj", "adv"};
constexpr const char* kPosNames[] = {"noun", "verb", "adjective", "adverb"};

std::string ReadWordNetFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    throw ToolError(file.string() +
                    " is missing (the Debian package wordnet-base installs it; "
                    "scripts/install-deps installs it)");
  try {
    return platform::ReadFile(file);
  } catch (const platform::FileError& e) {
    throw ToolError(e.what());
  }
}

// The fields are views into the line, so they are valid only while its text lives. Repeated spaces
// produce no empty fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

// Text that does not start with a number, or whose number does not fit Int, leaves n at 0, and
// characters after the digits are ignored. Callers therefore need to cope with 0 as the result for
// malformed input.
template <class Int>
Int Number(std::string_view text, int base = 10) {
  Int n = 0;
  std::from_chars(text.data(), text.data() + text.size(), n, base);
  return n;
}

bool IsStopWord(std::string_view w) {
  static const std::unordered_set<std::string_view> kWords = {
      "the",   "and",    "for",   "with",       "from",  "that", "which", "who",     "whom",
      "its",   "his",    "her",   "their",      "any",   "one",  "some",  "someone", "something",
      "used",  "use",    "esp",   "especially", "etc",   "not",  "are",   "was",     "being",
      "been",  "has",    "have",  "into",       "out",   "very", "such",  "other",   "more",
      "most",  "than",   "this",  "these",      "those", "upon", "about", "also",    "usually",
      "often", "person", "thing", "act",        "kind",  "sort", "way"};
  return kWords.count(w) > 0;
}

}  // namespace

// The match is exact and the names are lower-case, so "Bee" is not found.
bool IsLetterName(std::string_view word) {
  static const std::unordered_set<std::string_view> kNames = {
      "bee", "cee",   "dee",  "gee",     "aitch",  "jay",  "kay",   "pee",   "cue",     "ess",
      "tee", "vee",   "zee",  "zed",     "alpha",  "beta", "gamma", "delta", "epsilon", "zeta",
      "eta", "theta", "iota", "kappa",   "lambda", "mu",   "nu",    "xi",    "omicron", "pi",
      "rho", "sigma", "tau",  "upsilon", "phi",    "chi",  "psi",   "omega", "nun",     "em",
      "en",  "ef",    "el",   "ar",      "ex",     "wye"};
  return kNames.count(word) > 0;
}

// Letters are gathered into a word until another character ends it: "The boy's 2 dogs'" gives
// "boy" and "dogs". An apostrophe counts only inside a word, so "don't" stays whole. Bytes outside
// ASCII also end a word, which turns "café" into "caf". Repeats are kept, in text order.
std::vector<std::string> ContentWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    // The possessive goes before the length test, so "it's" shrinks to "it" and is dropped as too
    // short.
    if (word.size() > 2 && word.substr(word.size() - 2) == "'s") word.resize(word.size() - 2);
    while (!word.empty() && word.back() == '\'') word.pop_back();
    if (word.size() >= 3 && !IsStopWord(word)) words.push_back(word);
    word.clear();
  };
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c == '\'' && !word.empty()))
      word += c;
    else
      flush();
  }
  // The last word has no separator after it, so it needs its own flush.
  flush();
  return words;
}

WordSenses WordSenses::Read(const std::filesystem::path& folder) {
  WordSenses senses;
  senses.entries_.reserve(160000);
  for (int pos = 0; pos < 4; ++pos) {
    // The text must stay byte for byte as read, since the offsets from the index point straight
    // into it.
    senses.data_[static_cast<std::size_t>(pos)] =
        ReadWordNetFile(folder / (std::string("data.") + kPosFiles[pos]));
    const std::string index = ReadWordNetFile(folder / (std::string("index.") + kPosFiles[pos]));
    ForEachLine(index, [&](std::string_view line, int) {
      if (line.empty() || line[0] == ' ') return;  // the licence at the top
      const std::vector<std::string_view> f = Fields(line);
      if (f.size() < 6) return;
      const auto synsets = Number<std::size_t>(f[2]);
      const auto pointers = Number<std::size_t>(f[3]);
      // Four fields come before the pointer symbols and two counts after them, then the offsets.
      // With 3 pointer symbols the first offset is field 4 + 3 + 2 = 9.
      const std::size_t first = 4 + pointers + 2;
      if (f.size() < first + synsets) return;
      // A word listed under several parts of speech shares one entry, each filling its own slot.
      Entry& entry = senses.entries_[std::string(f[0])];
      auto& offsets = entry.offsets[static_cast<std::size_t>(pos)];
      for (std::size_t i = 0; i < synsets; ++i)
        offsets.push_back(Number<std::uint32_t>(f[first + i]));
      // One count per offset, starting at 0, lets Senses use the same index for both lists. Senses
      // absent from the count file keep 0.
      entry.counts[static_cast<std::size_t>(pos)].assign(synsets, 0);
    });
  }
  // "boy%1:18:02:: 2 42": sense 2 of the noun boy was seen 42 times.
  const std::string counts = ReadWordNetFile(folder / "cntlist.rev");
  ForEachLine(counts, [&](std::string_view line, int) {
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() != 3) return;
    const std::size_t percent = f[0].find('%');
    if (percent == std::string_view::npos || percent + 1 >= f[0].size()) return;
    const char type = f[0][percent + 1];
    // Type 5 marks satellite adjectives, which live in the same data file as the type 3 ones.
    const int pos = type == '1'                    ? 0
                    : type == '2'                  ? 1
                    : (type == '3' || type == '5') ? 2
                    : type == '4'                  ? 3
                                                   : -1;
    if (pos < 0) return;
    const auto it = senses.entries_.find(std::string(f[0].substr(0, percent)));
    if (it == senses.entries_.end()) return;
    auto& list = it->second.counts[static_cast<std::size_t>(pos)];
    const auto number = Number<std::size_t>(f[1]);
    // Sense numbers start at 1, so the check also rejects the 0 that an unreadable number gives
    // before it could wrap around in the subtraction.
    if (number >= 1 && number <= list.size()) list[number - 1] += Number<int>(f[2]);
  });
  return senses;
}

// Reads one synset from the line starting at the offset. An offset past the end gives an empty
// synset, and a line that breaks off early gives whatever was gathered up to there.
WordSenses::Synset WordSenses::Parse(int pos, std::uint32_t offset) const {
  Synset synset;
  const std::string& data = data_[static_cast<std::size_t>(pos)];
  if (offset >= data.size()) return synset;
  const std::size_t end = std::min(data.find('\n', offset), data.size());
  const std::string_view line(data.data() + offset, end - offset);
  const std::size_t bar = line.find(" | ");
  if (bar != std::string_view::npos) {
    std::string_view gloss = line.substr(bar + 3);
    gloss = gloss.substr(0, gloss.find("; \""));  // examples follow the definition
    synset.gloss = gloss;
  }
  const std::vector<std::string_view> f = Fields(line.substr(0, bar));
  if (f.size() < 4) return synset;
  // WordNet writes the word count in hexadecimal, so "0a" means 10; the pointer count further on
  // is decimal.
  const auto words = Number<std::size_t>(f[3], 16);
  std::size_t i = 4;
  // Each word is followed by a number that is not needed here, hence the step of two.
  for (std::size_t w = 0; w < words && i + 1 < f.size(); ++w, i += 2) {
    std::string word(f[i].substr(0, f[i].find('(')));  // "big(a)" marks an adjective's place
    for (char& c : word)
      if (c == '_' || c == '-')
        c = ' ';
      else if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    synset.words.push_back(word);
  }
  if (i >= f.size()) return synset;
  const auto pointers = Number<std::size_t>(f[i++]);
  // A pointer takes four fields: symbol, target offset, part of speech, and source and target word
  // numbers. Other relations are skipped but still have to be stepped over.
  for (std::size_t p = 0; p < pointers && i + 3 < f.size(); ++p, i += 4) {
    const std::string_view symbol = f[i];
    // Only the first character is kept, so "@i", an instance's hypernym, is stored as '@'. The
    // target's part of speech is not stored, and callers look it up in the same data file as the
    // source.
    if (symbol == "@" || symbol == "@i" || symbol == "&")
      synset.pointers.emplace_back(symbol[0], Number<std::uint32_t>(f[i + 1]));
  }
  return synset;
}

std::vector<WordSenses::Sense> WordSenses::Senses(std::string_view word) const {
  std::vector<Sense> out;
  const auto it = entries_.find(std::string(word));
  if (it == entries_.end()) return out;
  for (int pos = 0; pos < 4; ++pos) {
    const auto& offsets = it->second.offsets[static_cast<std::size_t>(pos)];
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      const Synset synset = Parse(pos, offsets[i]);
      Sense sense;
      sense.pos = kPosNames[pos];
      sense.index = static_cast<int>(i + 1);
      sense.count = it->second.counts[static_cast<std::size_t>(pos)][i];
      auto add = [&](std::string_view text) {
        for (std::string& w : ContentWords(text)) sense.words.insert(std::move(w));
      };
      for (const std::string& w : synset.words) add(w);
      add(synset.gloss);
      // Hypernyms add their words but not their definitions, and similar adjectives are left out,
      // unlike in Related.
      for (const auto& [symbol, target] : synset.pointers)
        if (symbol == '@')
          for (const std::string& w : Parse(pos, target).words) add(w);
      // The word itself would tell one sense from another no better than chance, as it usually
      // belongs to each of its synsets.
      sense.words.erase(std::string(word));
      sense.letterName = synset.gloss.find("letter of the") != std::string::npos &&
                         synset.gloss.find("alphabet") != std::string::npos;
      out.push_back(std::move(sense));
    }
  }
  return out;
}

// The result holds at least the word itself, even when WordNet lacks it or it is too short for
// ContentWords.
std::unordered_set<std::string> WordSenses::Related(std::string_view word) const {
  std::unordered_set<std::string> related = {std::string(word)};
  const auto it = entries_.find(std::string(word));
  if (it == entries_.end()) return related;
  for (int pos = 0; pos < 4; ++pos) {
    const auto& offsets = it->second.offsets[static_cast<std::size_t>(pos)];
    // Three senses are taken from each part of speech, so at most twelve in total.
    for (std::size_t i = 0; i < offsets.size() && i < 3; ++i) {
      const Synset synset = Parse(pos, offsets[i]);
      auto add = [&](const std::vector<std::string>& words) {
        for (const std::string& w : words)
          for (std::string& part : ContentWords(w)) related.insert(std::move(part));
      };
      add(synset.words);
      // Links are followed one step only; the targets' own pointers are ignored. Names of several
      // words are split, so "ice cream" adds "ice" and "cream".
      for (const auto& [symbol, target] : synset.pointers) add(Parse(pos, target).words);
    }
  }
  return related;
}

std::string WordSenses::MostUsedPos(std::string_view word) const {
  const auto it = entries_.find(std::string(word));
  if (it == entries_.end()) return {};
  int best = -1;
  // Starting below zero lets a word that was never counted still get a part of speech.
  long long bestCount = -1;
  for (int pos = 0; pos < 4; ++pos) {
    const auto& counts = it->second.counts[static_cast<std::size_t>(pos)];
    // Without this skip, a verb with no uses on record would be reported as a noun, whose empty
    // list also totals 0.
    if (it->second.offsets[static_cast<std::size_t>(pos)].empty()) continue;
    long long total = 0;
    for (int c : counts) total += c;
    // The strict comparison settles ties for the earlier part of speech: with 42 uses each, noun
    // wins over verb.
    if (total > bestCount) {
      best = pos;
      bestCount = total;
    }
  }
  return best < 0 ? std::string() : kPosNames[best];
}

}  // namespace tools
