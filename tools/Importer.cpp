#include "tools/Importer.h"

#include <unicode/uchar.h>

#include <unordered_map>
#include <unordered_set>

#include "platform/text/Utf8.h"
#include "tools/PersianText.h"
#include "tools/TextEncoding.h"
#include "tools/TextLines.h"
#include "tools/ToolError.h"

namespace tools {

namespace {

std::string Lower(std::string_view text) {
  std::string out;
  for (char c : text) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// A label as dictionaries write it ("n.", "{prop}", "Vulg"): lower case, without the
// punctuation around it.
std::string LabelKey(std::string_view label) {
  std::string key = Trim(Lower(label));
  const std::string_view edges = " .,;:!?()[]{}<>*\"'";
  while (!key.empty() && edges.find(key.back()) != std::string_view::npos) key.pop_back();
  std::size_t start = 0;
  while (start < key.size() && edges.find(key[start]) != std::string_view::npos) ++start;
  return key.substr(start);
}

// Abbreviations dictionaries use for parts of speech.
std::string PartOfSpeech(std::string_view label) {
  static const std::unordered_map<std::string, std::string> kNames = {
      {"n", "noun"},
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
      {"article", "determiner"},
      {"interj", "interjection"},
      {"int", "interjection"},
      {"interjection", "interjection"},
      {"num", "number"},
      {"number", "number"},
      {"numeral", "number"}};
  const auto it = kNames.find(LabelKey(label));
  return it == kNames.end() ? std::string() : it->second;
}

// Labels that keep a word out of the game, with the reason the report gives.
std::string DropLabel(std::string_view label) {
  static const std::unordered_map<std::string, std::string> kLabels = {
      {"prop", "proper noun"},
      {"propn", "proper noun"},
      {"proper noun", "proper noun"},
      {"proper name", "proper noun"},
      {"pn", "proper noun"},
      {"name", "proper noun"},
      {"surname", "proper noun"},
      {"given name", "proper noun"},
      {"toponym", "proper noun"},
      {"acronym", "acronym"},
      {"acr", "acronym"},
      {"initialism", "acronym"},
      {"abbr", "abbreviation"},
      {"abbrev", "abbreviation"},
      {"abbreviation", "abbreviation"},
      {"contraction", "abbreviation"},
      {"symbol", "abbreviation"},
      {"vulgar", "labelled vulgar"},
      {"vulg", "labelled vulgar"},
      {"obscene", "labelled vulgar"},
      {"رکیک", "labelled vulgar"},
      {"offensive", "labelled offensive"},
      {"offens", "labelled offensive"},
      {"pejorative", "labelled offensive"},
      {"pej", "labelled offensive"},
      {"slur", "labelled offensive"},
      {"ethnic slur", "labelled offensive"},
      {"توهین‌آمیز", "labelled offensive"},
      {"derogatory", "labelled derogatory"},
      {"derog", "labelled derogatory"},
      {"slang", "labelled slang"},
      {"sl", "labelled slang"},
      {"عامیانه", "labelled slang"},
      {"archaic", "labelled archaic"},
      {"arch", "labelled archaic"},
      {"obsolete", "labelled archaic"},
      {"obs", "labelled archaic"},
      {"منسوخ", "labelled archaic"}};
  // Words that say the same inside a note ("vulgar, slang", "an offensive term"); short forms
  // such as "arch" or "name" only count as a whole label.
  static const std::unordered_set<std::string> kInNotes = {
      "vulgar",  "obscene",  "offensive", "pejorative", "derogatory",   "slang",
      "archaic", "obsolete", "acronym",   "initialism", "abbreviation", "slur"};
  if (const auto it = kLabels.find(LabelKey(label)); it != kLabels.end()) return it->second;
  std::string word;
  for (std::size_t i = 0; i <= label.size(); ++i) {
    const char c = i < label.size() ? label[i] : ' ';
    if (c == ' ' || c == ',' || c == ';' || c == '/' || c == '(' || c == ')') {
      const std::string key = LabelKey(word);
      if (kInNotes.count(key)) return kLabels.at(key);
      word.clear();
    } else {
      word += c;
    }
  }
  return {};
}

// What a reader finds in one entry, before any rule is applied.
struct RawEntry {
  std::string headword;
  std::vector<std::string> labels;     // usage labels and sense notes
  std::vector<std::string> posLabels;  // where the part of speech of the meaning may stand
  std::vector<std::string> senses;     // Persian translations, first the main one
  int line = 0;
};

// Contents of (), [] and {} pairs: where dictionaries put labels and notes.
void CollectNotes(std::string_view text, std::vector<std::string>& labels) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char open = text[i];
    const char close = open == '(' ? ')' : open == '[' ? ']' : open == '{' ? '}' : 0;
    if (!close) continue;
    const std::size_t end = text.find(close, i + 1);
    if (end == std::string_view::npos) return;
    labels.emplace_back(text.substr(i + 1, end - i - 1));
    i = end;
  }
}

std::string AtLine(std::string_view source, int number, const std::string& problem) {
  return std::string(source) + ":" + std::to_string(number) + ": " + problem;
}

// Commas outside brackets separate translations.
std::vector<std::string> SplitSenses(std::string_view text) {
  std::vector<std::string> senses;
  std::string current;
  int depth = 0;
  for (char c : text) {
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
    if ((c == ',' || c == ';') && depth == 0) {
      senses.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  senses.push_back(current);
  return senses;
}

std::vector<RawEntry> ReadTsv(std::string_view text, std::string_view source) {
  std::vector<RawEntry> entries;
  ForEachLine(text, [&](std::string_view line, int number) {
    if (Trim(line).empty() || line[0] == '#') return;
    if (line.find('\t') == std::string_view::npos)
      throw ToolError(
          AtLine(source, number, "no tab between the English word and its translation"));
    const std::vector<std::string_view> columns = SplitTabs(line);
    RawEntry entry;
    entry.headword = columns[0];
    entry.line = number;
    std::size_t meaning = 1;
    if (columns.size() > 2 && !PartOfSpeech(columns[1]).empty()) meaning = 2;
    if (columns.size() > 2) {
      entry.posLabels.emplace_back(columns[meaning == 1 ? 2 : 1]);
      entry.labels.push_back(entry.posLabels.back());
    }
    CollectNotes(columns[meaning], entry.labels);
    entry.senses.emplace_back(columns[meaning]);
    entries.push_back(std::move(entry));
  });
  return entries;
}

// One DSL card line: the visible text (without examples, comments and sound files), the
// [trn] parts when there are any, and the [p] labels.
struct DslLine {
  std::string text;
  std::string translation;
  bool hasTranslation = false;
  std::vector<std::string> labels;
};

DslLine ParseDslLine(std::string_view line, std::string_view headword, std::string_view source,
                     int number) {
  DslLine out;
  bool inLabel = false, inTranslation = false, hidden = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '{' && line.substr(i, 2) == "{{") {
      const std::size_t end = line.find("}}", i + 2);
      if (end == std::string_view::npos)
        throw ToolError(AtLine(source, number, "comment {{ without a closing }}"));
      i = end + 1;
      continue;
    }
    if (c == '[') {
      const std::size_t end = line.find(']', i);
      if (end == std::string_view::npos)
        throw ToolError(AtLine(source, number, "tag [ without a closing ]"));
      const std::string_view tag = line.substr(i + 1, end - i - 1);
      if (tag == "p") {
        inLabel = true;
        out.labels.emplace_back();
      }
      if (tag == "/p") inLabel = false;
      if (tag == "trn") inTranslation = out.hasTranslation = true;
      if (tag == "/trn") inTranslation = false;
      if (tag == "ex" || tag == "com" || tag == "*" || tag == "s") hidden = true;
      if (tag == "/ex" || tag == "/com" || tag == "/*" || tag == "/s") hidden = false;
      i = end;
      continue;
    }
    std::string piece(1, c);
    if (c == '\\' && i + 1 < line.size())
      piece.assign(1, line[++i]);
    else if (c == '~')
      piece = headword;
    if (inLabel) {
      out.labels.back() += piece;
      continue;
    }
    if (hidden) continue;
    out.text += piece;
    if (inTranslation) out.translation += piece;
  }
  return out;
}

// Unsorted parts ({to }go) are shown but not part of the headword.
std::string DslHeadword(std::string_view line) {
  std::string out;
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
  return Trim(out);
}

std::vector<RawEntry> ReadDsl(std::string_view text, std::string_view source) {
  std::vector<RawEntry> entries;
  struct Card {
    std::vector<std::pair<std::string, int>> headwords;
    std::vector<std::string> labels;
    std::vector<std::string> posLabels;
    std::vector<std::string> senses;
    bool open = false;  // the card has had a body line, so the next headword starts a new card
  } card;
  auto flush = [&] {
    for (const auto& [headword, line] : card.headwords)
      entries.push_back({headword, card.labels, card.posLabels, card.senses, line});
    card = {};
  };
  ForEachLine(text, [&](std::string_view line, int number) {
    if (line.empty() || line[0] == '#') return;  // headers (#NAME, #INDEX_LANGUAGE, ...)
    if (line[0] != ' ' && line[0] != '\t') {
      if (card.open) flush();
      card.headwords.emplace_back(DslHeadword(line), number);
      return;
    }
    if (Trim(line).empty()) return;
    if (card.headwords.empty())
      throw ToolError(AtLine(source, number, "translation line before any headword"));
    card.open = true;
    DslLine body = ParseDslLine(line, card.headwords.front().first, source, number);
    // The part of speech of the meaning stands before or beside the first sense.
    for (const std::string& label : body.labels) {
      if (card.senses.empty()) card.posLabels.push_back(label);
      card.labels.push_back(label);
    }
    const std::string sense = body.hasTranslation ? body.translation : body.text;
    CollectNotes(body.text, card.labels);
    // Lines without Persian are the headword repeated, English notes or labels.
    if (HasPersianLetter(sense))
      card.senses.push_back(sense);
    else
      card.labels.push_back(body.text);
  });
  flush();
  return entries;
}

std::vector<RawEntry> ReadGloss(std::string_view text, std::string_view source) {
  std::vector<RawEntry> entries;
  ForEachLine(text, [&](std::string_view line, int number) {
    if (Trim(line).empty() || line[0] == '#') return;
    const std::size_t split = line.find("::");
    if (split == std::string_view::npos)
      throw ToolError(AtLine(source, number, "no \"::\" between the word and its translations"));
    const std::string_view left = line.substr(0, split);
    RawEntry entry;
    entry.line = number;
    entry.headword = Trim(left.substr(0, left.find_first_of("{([")));
    CollectNotes(left, entry.labels);
    entry.posLabels = entry.labels;
    for (const std::string& sense : SplitSenses(line.substr(split + 2))) {
      CollectNotes(sense, entry.labels);
      entry.senses.push_back(sense);
    }
    entries.push_back(std::move(entry));
  });
  return entries;
}

bool AllUpper(std::string_view word) {
  for (char c : word)
    if (c < 'A' || c > 'Z') return false;
  return word.size() >= 2;
}

class Importer {
 public:
  explicit Importer(const ImportRules& rules) : rules_(rules) {
    for (const VocabEntry& w : rules.vocabulary) known_.try_emplace(w.english, w.tier);
  }

  void Add(const RawEntry& raw) {
    const std::string& head = raw.headword;
    auto drop = [&](const std::string& reason) { result_.dropped.Drop(reason, head); };
    if (head.empty()) return drop("no headword");
    std::string pos;
    for (const std::string& label : raw.labels) {
      if (LabelKey(label) == Lower(head)) continue;  // the card's headword line of "slang"
      if (std::string reason = DropLabel(label); !reason.empty()) return drop(reason);
    }
    for (const std::string& label : raw.posLabels)
      if (pos.empty()) pos = PartOfSpeech(label);
    if (head.back() == '.') return drop("abbreviation");
    if (head.find_first_of(" -'") != std::string::npos) return drop("not a single word");
    if (AllUpper(head)) return drop("acronym");
    if (u_isupper(static_cast<UChar32>(platform::Utf8Decode(head)[0]))) return drop("proper noun");
    const std::string english = FoldEnglish(head);
    if (english.empty()) return drop("not spelled with a-z");
    if (english.size() < kMinWordLength || english.size() > kMaxWordLength)
      return drop("not 2 to 8 letters");
    if (rules_.neverAsk.count(english)) return drop("on the never-ask list");
    if (accepted_.count(english)) return drop("repeats an earlier headword");

    std::string meaning, problem;
    std::unordered_set<std::string> senses;
    for (const std::string& sense : raw.senses) {
      const std::string clean = CleanPersian(sense);
      if (const std::string p = PersianProblem(clean); !p.empty()) {
        if (problem.empty()) problem = p;
        continue;
      }
      if (!senses.insert(clean).second) continue;
      const std::string longer = meaning.empty() ? clean : meaning + "، " + clean;
      if (LengthProblem("persian", longer, kMaxMeaningLength).empty()) {
        meaning = longer;
      } else if (meaning.empty()) {
        problem = "is over " + std::to_string(kMaxMeaningLength) + " characters";
      } else {
        break;  // the equivalents that fit are enough
      }
    }
    if (meaning.empty()) {
      if (problem.empty() || problem == "has no Persian letter") return drop("no Persian meaning");
      return drop("meaning " + problem);
    }
    int tier = 0;
    if (const auto it = known_.find(english); it != known_.end())
      tier = it->second;
    else if (const auto t = rules_.tiers.Tier(english))
      tier = *t;
    else
      return drop("in none of the word lists");

    accepted_.insert(english);
    VocabEntry entry;
    entry.english = english;
    entry.persian = std::move(meaning);
    entry.pos = pos.empty() ? "noun" : pos;
    entry.tier = tier;
    entry.line = raw.line;
    result_.words.push_back(std::move(entry));
  }

  ImportResult Take() { return std::move(result_); }

 private:
  const ImportRules& rules_;
  std::unordered_map<std::string, int> known_;
  std::unordered_set<std::string> accepted_;
  ImportResult result_;
};

}  // namespace

ImportResult ImportDictionary(std::string_view bytes, std::string_view source, ImportFormat format,
                              const ImportRules& rules) {
  const std::string text = DecodeText(bytes, source);
  std::vector<RawEntry> entries;
  switch (format) {
    case ImportFormat::Tsv:
      entries = ReadTsv(text, source);
      break;
    case ImportFormat::Dsl:
      entries = ReadDsl(text, source);
      break;
    case ImportFormat::Gloss:
      entries = ReadGloss(text, source);
      break;
  }
  Importer importer(rules);
  for (const RawEntry& entry : entries) importer.Add(entry);
  return importer.Take();
}

std::string VocabularyText(const std::vector<VocabEntry>& words) {
  std::string out;
  for (const VocabEntry& w : words) out += VocabularyLine(w) + '\n';
  return out;
}

}  // namespace tools
