/*
 * Turns the text of an external English-Persian dictionary into vocabulary entries, and entries
 * into the text of a vocabulary file. ImportDictionary checks the encoding of the whole text
 * first, then hands it to the reader for its format; both readers feed a Collector, which settles
 * which words are kept. ImportTsv works line by line, while ImportDsl gathers headwords and body
 * lines into a card and passes it on when the next card starts or the text ends. Malformed lines
 * throw with source and line number, but words that don't fit the vocabulary are dropped silently.
 */
#include "tools/Importer.h"

#include <optional>
#include <unordered_set>

#include "platform/text/Utf8.h"
#include "tools/TextLines.h"
#include "tools/ToolError.h"

namespace tools {

namespace {

constexpr int kImportedTier = 3;

// Trims and lower-cases the word, or returns nothing when its length is off or it holds anything
// but A-Z: " Apple " gives "apple", "e-mail" gives nothing. The length is in bytes, which equals
// letters for whatever passes the loop.
std::optional<std::string> AsEnglishWord(std::string_view text) {
  const std::string word = Trim(text);
  if (word.size() < kMinWordLength || word.size() > kMaxWordLength) return std::nullopt;
  std::string lower;
  for (char c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return std::nullopt;
    lower += c;
  }
  return lower;
}

// Abbreviations dictionaries use for parts of speech.
std::string PartOfSpeech(std::string_view label) {
  // Keeps only the letters, lower-cased, so "adj." is looked up as "adj" and "V. T." as "vt".
  std::string key;
  for (char c : label) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') key += c;
  }
  static const std::pair<const char*, const char*> kNames[] = {{"n", "noun"},
                                                               {"noun", "noun"},
                                                               {"v", "verb"},
                                                               {"vt", "verb"},
                                                               {"vi", "verb"},
                                                               {"verb", "verb"},
                                                               {"adj", "adjective"},
                                                               {"a", "adjective"},
                                                               {"adjective", "adjective"},
                                                               {"adv", "adverb"},
                                                               {"adverb", "adverb"},
                                                               {"pron", "pronoun"},
                                                               {"pronoun", "pronoun"},
                                                               {"prep", "preposition"},
                                                               {"preposition", "preposition"},
                                                               {"conj", "conjunction"},
                                                               {"conjunction", "conjunction"},
                                                               {"det", "determiner"},
                                                               {"determiner", "determiner"},
                                                               {"art", "determiner"},
                                                               {"interj", "interjection"},
                                                               {"int", "interjection"},
                                                               {"interjection", "interjection"},
                                                               {"num", "number"},
                                                               {"number", "number"},
                                                               {"numeral", "number"}};
  for (const auto& [abbreviation, name] : kNames)
    if (key == abbreviation) return name;
  // An unknown label gives an empty string, which lets ImportDsl try the label of a later line.
  // Collector turns one that is still empty into noun.
  return {};
}

// Tabs would break our columns; runs of blanks become one space.
std::string CleanText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\t') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// One DSL card line: the visible text, the [trn] parts when there are any, the [p] label.
struct DslLine {
  std::string text;
  std::string translation;
  // Held apart from `translation` because an empty [trn][/trn] still counts: the line then offers
  // no meaning instead of its visible text.
  bool hasTranslation = false;
  std::string label;
};

// Walks the line once, remembering the open tags in three variables that start afresh on each
// line. Characters go to the label or, outside examples and comments, to the visible text and,
// inside [trn], to the translation as well.
DslLine ParseDslLine(std::string_view line, std::string_view source, int number) {
  DslLine out;
  std::string* label = nullptr;  // inside [p]
  bool inTranslation = false, inExample = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '{' && line.substr(i, 2) == "{{") {
      const std::size_t end = line.find("}}", i + 2);
      if (end == std::string_view::npos)
        throw ToolError(std::string(source) + ":" + std::to_string(number) +
                        ": comment {{ without a closing }}");
      // The loop's own ++i then steps past the second brace: in "{{x}}y" end is 3, i becomes 4 and
      // the next character read is the y at 5.
      i = end + 1;
      continue;
    }
    if (c == '[') {
      const std::size_t end = line.find(']', i);
      if (end == std::string_view::npos)
        throw ToolError(std::string(source) + ":" + std::to_string(number) +
                        ": tag [ without a closing ]");
      // Tags not named here, such as [b], are dropped while the text between them stays.
      const std::string_view tag = line.substr(i + 1, end - i - 1);
      if (tag == "p") label = &out.label;
      if (tag == "/p") label = nullptr;
      if (tag == "trn") inTranslation = out.hasTranslation = true;
      if (tag == "/trn") inTranslation = false;
      if (tag == "ex" || tag == "com" || tag == "*") inExample = true;
      if (tag == "/ex" || tag == "/com" || tag == "/*") inExample = false;
      i = end;
      continue;
    }
    char ch = c;
    // An escaped character is taken after the tag tests, so \[ adds a plain bracket instead of
    // opening a tag.
    if (c == '\\' && i + 1 < line.size()) ch = line[++i];
    if (label) {
      *label += ch;
      continue;
    }
    if (inExample) continue;
    out.text += ch;
    if (inTranslation) out.translation += ch;
  }
  return out;
}

// Unsorted parts ({to }go) are shown but not part of the headword.
std::string DslHeadword(std::string_view line) {
  std::string out;
  // Counts open braces; text is kept only at 0. For "{to }go" it is 1 while "to " is passed over
  // and back at 0 for "go". A closing brace with none open is kept as text.
  int depth = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      if (depth == 0) out += line[++i];
      continue;
    }
    if (c == '{')
      ++depth;
    else if (c == '}' && depth > 0)
      --depth;
    else if (depth == 0)
      out += c;
  }
  return out;
}

class Collector {
 public:
  // The order of the tests matters: `english` is checked before it is read, and the word enters
  // seen_ last, so an occurrence with an empty or overlong meaning doesn't block a later usable
  // one.
  void Add(std::optional<std::string> english, std::string persian, std::string pos, int line) {
    persian = Trim(CleanText(persian));
    // A meaning past the vocabulary's limit would make `build` refuse the merged file.
    if (!english || persian.empty() ||
        !LengthProblem("persian", persian, kMaxMeaningLength).empty() ||
        !seen_.insert(*english).second)
      return;
    VocabEntry entry;
    entry.english = std::move(*english);
    entry.persian = std::move(persian);
    entry.pos = pos.empty() ? "noun" : std::move(pos);
    entry.tier = kImportedTier;
    entry.line = line;
    words_.push_back(std::move(entry));
  }
  // Moves the entries out, so call it once, after the last Add.
  std::vector<VocabEntry> Take() { return std::move(words_); }

 private:
  std::unordered_set<std::string> seen_;
  std::vector<VocabEntry> words_;
};

void ImportTsv(std::string_view text, std::string_view source, Collector& words) {
  ForEachLine(text, [&](std::string_view line, int number) {
    // The trimmed test comes first, so line[0] is not read on an empty line.
    if (Trim(line).empty() || line[0] == '#') return;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
      throw ToolError(std::string(source) + ":" + std::to_string(number) +
                      ": no tab between the English word and its translation");
    const std::vector<std::string_view> columns = SplitTabs(line);
    words.Add(AsEnglishWord(columns[0]), std::string(columns[1]), {}, number);
  });
}

void ImportDsl(std::string_view text, std::string_view source, Collector& words) {
  struct Card {
    // Unusable headwords are kept as empty optionals. They still count as the card's headwords, so
    // body lines under them are not refused as coming before any headword.
    std::vector<std::pair<std::optional<std::string>, int>> headwords;
    std::string persian;
    std::string pos;
    bool open = false;  // the card has had a body line, so the next headword starts a new card
  } card;
  // The headwords of a card share one meaning and part of speech, which is why these are copied
  // and not moved. Without headwords nothing is added, so the final call also suits an empty file.
  auto flush = [&] {
    for (auto& [english, line] : card.headwords) words.Add(english, card.persian, card.pos, line);
    card = {};
  };
  ForEachLine(text, [&](std::string_view line, int number) {
    if (line.empty()) return;
    if (line[0] == '#') return;  // headers (#NAME, #INDEX_LANGUAGE, ...)
    if (line[0] != ' ' && line[0] != '\t') {
      if (card.open) flush();
      card.headwords.emplace_back(AsEnglishWord(DslHeadword(line)), number);
      return;
    }
    if (Trim(line).empty()) return;
    if (card.headwords.empty())
      throw ToolError(std::string(source) + ":" + std::to_string(number) +
                      ": translation line before any headword");
    card.open = true;
    const DslLine body = ParseDslLine(line, source, number);
    // The first recognised label and the first non-empty meaning win; later lines of the card can
    // only fill what is still empty.
    if (card.pos.empty() && !body.label.empty()) card.pos = PartOfSpeech(body.label);
    if (card.persian.empty())
      card.persian = CleanText(Trim(body.hasTranslation ? body.translation : body.text));
  });
  // No headword follows the last card to push it out, so it is handed over here.
  flush();
}

}  // namespace

std::vector<VocabEntry> ImportDictionary(std::string_view text, std::string_view source,
                                         ImportFormat format) {
  // Tested before the UTF-8 check, which would refuse these bytes too, but with a message that
  // doesn't name the cause.
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF")
    throw ToolError(std::string(source) +
                    ": the file is UTF-16; convert it first (iconv -f UTF-16 -t UTF-8)");
  ForEachLine(text, [&](std::string_view line, int number) {
    if (!platform::Utf8IsValid(line))
      throw ToolError(std::string(source) + ":" + std::to_string(number) + ": not valid UTF-8");
  });
  Collector words;
  if (format == ImportFormat::Tsv)
    ImportTsv(text, source, words);
  else
    ImportDsl(text, source, words);
  return words.Take();
}

std::string VocabularyText(const std::vector<VocabEntry>& words) {
  std::string out;
  for (const VocabEntry& w : words) out += VocabularyLine(w) + '\n';
  return out;
}

}  // namespace tools
