#include "tools/Importer.h"

#include <unicode/uchar.h>

#include <algorithm>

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
  // A note's parts ("slang, a man") count one by one, each only when it is labels alone
  // ("vulgar slang"): "fragrant or offensive" is a sense note, not a label.
  auto partLabel = [&](std::string_view part) -> std::string {
    if (const auto it = kLabels.find(LabelKey(part)); it != kLabels.end()) return it->second;
    std::string first;
    std::size_t start = 0;
    while (start < part.size()) {
      const std::size_t end = std::min(part.find(' ', start), part.size());
      if (end > start) {
        const auto it = kLabels.find(LabelKey(part.substr(start, end - start)));
        if (it == kLabels.end()) return {};
        if (first.empty()) first = it->second;
      }
      start = end + 1;
    }
    return first;
  };
  std::size_t start = 0;
  while (start < label.size()) {
    const std::size_t end = std::min(label.find_first_of(",;/", start), label.size());
    if (std::string reason = partLabel(label.substr(start, end - start)); !reason.empty())
      return reason;
    start = end + 1;
  }
  return {};
}

// One translation of a sense and the labels written beside it ("باب [archaic]").
struct Translation {
  std::string text;
  std::vector<std::string> labels;
};

// One line of meaning: a gloss line, a TSV line, a DSL [m] line.
struct RawSense {
  std::vector<Translation> translations;
  std::vector<std::string> labels;     // usage labels and notes of the whole line
  std::vector<std::string> posLabels;  // where the part of speech may stand
  std::string note;                    // the English sense note, to match against WordNet
  int line = 0;
};

// What a reader finds in one entry, before any rule is applied.
struct RawEntry {
  std::string headword;
  std::vector<std::string> labels;  // labels of the whole entry (a DSL card's headword lines)
  std::vector<RawSense> senses;
  int line = 0;
  std::string malformed;  // set when the entry's text could not be read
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

// The English notes among `notes`, joined: what the line says its sense is.
std::string EnglishNote(const std::vector<std::string>& notes) {
  std::string note;
  for (const std::string& n : notes)
    if (!HasPersianLetter(n) && PartOfSpeech(n).empty()) note += (note.empty() ? "" : " ") + n;
  return note;
}

// Commas outside brackets separate translations; transliterations go first, since they hold
// commas of their own ("شیر /šir, šēr/").
std::vector<Translation> SplitTranslations(std::string_view text) {
  const std::string plain = WithoutTransliterations(text);
  std::vector<Translation> out;
  std::string current;
  int depth = 0;
  auto flush = [&] {
    Translation t;
    CollectNotes(current, t.labels);
    t.text = std::move(current);
    current.clear();
    out.push_back(std::move(t));
  };
  for (char c : plain) {
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
    if ((c == ',' || c == ';') && depth == 0)
      flush();
    else
      current += c;
  }
  flush();
  return out;
}

std::vector<RawEntry> ReadTsv(std::string_view text) {
  std::vector<RawEntry> entries;
  ForEachLine(text, [&](std::string_view line, int number) {
    if (Trim(line).empty() || line[0] == '#') return;
    RawEntry entry;
    entry.line = number;
    if (line.find('\t') == std::string_view::npos) {
      entry.malformed = "no tab between the English word and its translation";
      entries.push_back(std::move(entry));
      return;
    }
    const std::vector<std::string_view> columns = SplitTabs(line);
    entry.headword = Trim(columns[0]);
    RawSense sense;
    sense.line = number;
    std::size_t meaning = 1;
    if (columns.size() > 2 && !PartOfSpeech(columns[1]).empty()) meaning = 2;
    if (columns.size() > 2) {
      sense.posLabels.emplace_back(columns[meaning == 1 ? 2 : 1]);
      sense.labels.push_back(sense.posLabels.back());
    }
    std::vector<std::string> notes;
    CollectNotes(columns[meaning], notes);
    sense.note = EnglishNote(notes);
    sense.translations = SplitTranslations(columns[meaning]);
    entry.senses.push_back(std::move(sense));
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
  std::string malformed;
};

DslLine ParseDslLine(std::string_view line, std::string_view headword) {
  DslLine out;
  bool inLabel = false, inlineLabel = false, inTranslation = false, hidden = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '{' && line.substr(i, 2) == "{{") {
      const std::size_t end = line.find("}}", i + 2);
      if (end == std::string_view::npos) {
        out.malformed = "comment {{ without a closing }}";
        return out;
      }
      i = end + 1;
      continue;
    }
    if (c == '[') {
      const std::size_t end = line.find(']', i);
      if (end == std::string_view::npos) {
        out.malformed = "tag [ without a closing ]";
        return out;
      }
      const std::string_view tag = line.substr(i + 1, end - i - 1);
      // A label after a translation on the line is that translation's ("باب [p]arch.[/p]"):
      // it stays in the text, in brackets, beside it.
      if (tag == "p" && HasPersianLetter(out.text)) {
        inlineLabel = true;
        out.text += " (";
        if (inTranslation) out.translation += " (";
      } else if (tag == "p") {
        inLabel = true;
        out.labels.emplace_back();
      }
      if (tag == "/p" && inlineLabel) {
        out.text += ")";
        if (inTranslation) out.translation += ")";
      }
      if (tag == "/p") inLabel = inlineLabel = false;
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

std::vector<RawEntry> ReadDsl(std::string_view text) {
  std::vector<RawEntry> entries;
  struct Card {
    std::vector<std::pair<std::string, int>> headwords;
    std::vector<std::string> labels;
    std::vector<std::string> posLabels;  // before the first sense: the card's part of speech
    std::vector<RawSense> senses;
    std::string malformed;
    int malformedLine = 0;
    bool open = false;  // the card has had a body line, so the next headword starts a new card
  } card;
  auto flush = [&] {
    for (const auto& [headword, line] : card.headwords) {
      RawEntry entry{headword, card.labels, card.senses, line, card.malformed};
      if (!card.malformed.empty()) entry.line = card.malformedLine;
      entries.push_back(std::move(entry));
    }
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
    if (card.headwords.empty()) {
      RawEntry stray;
      stray.line = number;
      stray.malformed = "translation line before any headword";
      entries.push_back(std::move(stray));
      return;
    }
    card.open = true;
    DslLine body = ParseDslLine(line, card.headwords.front().first);
    if (!body.malformed.empty()) {
      if (card.malformed.empty()) {
        card.malformed = body.malformed;
        card.malformedLine = number;
      }
      return;
    }
    const std::string sense = body.hasTranslation ? body.translation : body.text;
    // Lines without Persian are the headword repeated, English notes or labels of the card.
    if (!HasPersianLetter(sense)) {
      for (const std::string& label : body.labels) {
        if (card.senses.empty()) card.posLabels.push_back(label);
        card.labels.push_back(label);
      }
      card.labels.push_back(body.text);
      return;
    }
    RawSense raw;
    raw.line = number;
    raw.labels = body.labels;
    raw.posLabels = body.labels;
    for (const std::string& label : card.posLabels) raw.posLabels.push_back(label);
    // Notes before the first translation are the line's; later ones stand by a translation.
    std::vector<std::string> notes;
    std::string_view before = body.text;
    for (std::size_t i = 0; i < before.size(); ++i)
      if (HasPersianLetter(before.substr(i, 2))) {
        before = before.substr(0, i);
        break;
      }
    CollectNotes(before, notes);
    raw.note = EnglishNote(notes);
    for (std::string& n : notes)
      if (!HasPersianLetter(n)) raw.labels.push_back(std::move(n));
    raw.translations = SplitTranslations(sense);
    card.senses.push_back(std::move(raw));
  });
  flush();
  return entries;
}

std::vector<RawEntry> ReadGloss(std::string_view text) {
  std::vector<RawEntry> entries;
  ForEachLine(text, [&](std::string_view line, int number) {
    if (Trim(line).empty() || line[0] == '#') return;
    RawEntry entry;
    entry.line = number;
    const std::size_t split = line.find("::");
    if (split == std::string_view::npos) {
      entry.malformed = "no \"::\" between the word and its translations";
      entries.push_back(std::move(entry));
      return;
    }
    const std::string_view left = line.substr(0, split);
    entry.headword = Trim(left.substr(0, left.find_first_of("{([")));
    RawSense sense;
    sense.line = number;
    CollectNotes(left, sense.labels);
    sense.posLabels = sense.labels;
    sense.note = EnglishNote(sense.labels);
    sense.translations = SplitTranslations(line.substr(split + 2));
    entry.senses.push_back(std::move(sense));
    entries.push_back(std::move(entry));
  });
  return entries;
}

bool AllUpper(std::string_view word) {
  for (char c : word)
    if (c < 'A' || c > 'Z') return false;
  return word.size() >= 2;
}

bool MentionsALetter(std::string_view note) {
  for (const std::string& w : ContentWords(note))
    if (w == "letter" || w == "alphabet") return true;
  return false;
}

// A meaning's equivalent as the game can show it: without edge punctuation («نه؟»); empty for
// one that is only a piece of a construction («هم... هم...», «معنی: چیز») or holds a digit.
std::string TidyEquivalent(std::string text) {
  auto edge = [](char32_t c) {
    return std::u32string_view(U" .!?؟:-«»").find(c) != std::u32string_view::npos;
  };
  std::u32string s = platform::Utf8Decode(text);
  while (!s.empty() && edge(s.back())) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && edge(s[start])) ++start;
  s.erase(0, start);
  for (char32_t c : s)
    if (c == '.' || c == ':' || c == '!' || c == U'؟' || c == '?' || c == 0x2026 || c == U'«' ||
        c == U'»' || (c >= '0' && c <= '9') || (c >= 0x660 && c <= 0x669) ||
        (c >= 0x6F0 && c <= 0x6F9))
      return {};
  return platform::Utf8Encode(s);
}

constexpr std::size_t kMaxEquivalents = 3;

class Importer {
 public:
  Importer(const ImportRules& rules, bool drawnWhenUnsure)
      : rules_(rules), drawnWhenUnsure_(drawnWhenUnsure) {
    for (const VocabEntry& w : rules.vocabulary) known_.try_emplace(w.english, w.tier);
  }

  // The headword checks; the word's senses wait until every entry of it is in.
  void Add(const RawEntry& raw) {
    const std::string& head = raw.headword;
    auto drop = [&](const std::string& reason) { result_.dropped.Drop(reason, head); };
    if (!raw.malformed.empty())
      return result_.dropped.Drop("malformed: " + raw.malformed,
                                  "line " + std::to_string(raw.line));
    if (head.empty()) return drop("no headword");
    for (const std::string& label : raw.labels) {
      if (LabelKey(label) == Lower(head)) continue;  // the card's headword line of "slang"
      if (std::string reason = DropLabel(label); !reason.empty()) return drop(reason);
    }
    if (head.back() == '.') return drop("abbreviation");
    if (head.find_first_of(" -'") != std::string::npos) return drop("not a single word");
    if (AllUpper(head)) return drop("acronym");
    if (u_isupper(static_cast<UChar32>(platform::Utf8Decode(head)[0]))) return drop("proper noun");
    const std::string english = FoldEnglish(head);
    if (english.empty()) return drop("not spelled with a-z");
    if (english.size() < kMinWordLength || english.size() > kMaxWordLength)
      return drop("not 2 to 8 letters");
    if (rules_.neverAsk.count(english)) return drop("on the never-ask list");
    auto [it, fresh] = groups_.try_emplace(english);
    if (fresh) order_.push_back(english);
    it->second.line = it->second.line ? it->second.line : raw.line;
    for (const RawSense& sense : raw.senses) it->second.senses.push_back(sense);
  }

  ImportResult Take() {
    for (const std::string& english : order_) Finish(english, groups_.at(english));
    return std::move(result_);
  }

 private:
  struct Group {
    std::vector<RawSense> senses;
    int line = 0;
  };
  // A sense ready to be ranked: its equivalents and what WordNet says of it.
  struct Candidate {
    const RawSense* note = nullptr;
    std::vector<std::string> equivalents;
    std::string pos;         // the line's own label
    std::string wordNetPos;  // the matched sense's, when the line has none
    // The use count of the WordNet sense it matched, weighed by how well; -1 when none.
    double weight = -1;
    int index = 0;
    bool letterName = false;
  };

  // Why a sense or a translation is left out, kept so that a word left with nothing says why.
  struct Reasons {
    std::string label, persian, problem;
    std::string Of() const {
      if (!label.empty()) return label;
      if (!persian.empty()) return "meaning on the Persian never-ask list";
      if (problem.empty() || problem == "has no Persian letter") return "no Persian meaning";
      return "meaning " + problem;
    }
  };

  std::vector<std::string> Equivalents(const RawSense& sense, Reasons& why) const {
    // A line stored as drawn lists its translations right to left too.
    int drawn = 0;
    for (const Translation& t : sense.translations) drawn += DrawnOrderEvidence(t.text);
    std::vector<const Translation*> order;
    for (const Translation& t : sense.translations) order.push_back(&t);
    if (drawn > 0) std::reverse(order.begin(), order.end());
    std::vector<std::string> out;
    for (const Translation* translation : order) {
      const Translation& t = *translation;
      std::string label;
      for (const std::string& l : t.labels)
        if (label.empty()) label = DropLabel(l);
      if (!label.empty()) {
        if (why.label.empty()) why.label = label;
        continue;
      }
      // A line is stored one way: what its other translations show holds for this one.
      const std::string clean = CleanPersian(t.text, drawn > 0 || (drawn == 0 && drawnWhenUnsure_));
      std::size_t start = 0;
      while (start <= clean.size()) {
        std::size_t end = clean.find("،", start);
        if (end == std::string::npos) end = clean.size();
        std::string piece = Trim(std::string_view(clean).substr(start, end - start));
        start = end + std::string_view("،").size();
        if (piece.empty()) continue;
        const std::string equivalent = TidyEquivalent(piece);
        if (equivalent.empty()) {
          if (why.problem.empty()) why.problem = "holds only digits or punctuation";
          continue;
        }
        if (const std::string p = PersianProblem(equivalent); !p.empty()) {
          if (why.problem.empty()) why.problem = p;
          continue;
        }
        if (!rules_.neverAskFa.Hit(equivalent).empty()) {
          why.persian = equivalent;
          continue;
        }
        out.push_back(equivalent);
      }
    }
    return out;
  }

  const std::unordered_set<std::string>& Related(const std::string& word) {
    auto it = related_.find(word);
    if (it == related_.end()) it = related_.emplace(word, rules_.senses->Related(word)).first;
    return it->second;
  }

  // The WordNet sense a line's note speaks of: the one sharing most of its words (a word of
  // the sense itself counts twice a related one; a word every sense shares tells nothing), the
  // more used on a tie. The line weighs that sense's use count by the share of its note's words
  // that matched, so "male servant" weighs half of "young male" when only "male" is of boy's.
  void Rank(const std::string& english, const RawSense& raw, Candidate& c,
            const std::vector<WordSenses::Sense>& senses) {
    std::vector<const WordSenses::Sense*> considered;
    for (const WordSenses::Sense& s : senses)
      if (c.pos.empty() || s.pos == c.pos) considered.push_back(&s);
    std::vector<std::string> words;
    for (std::string& w : ContentWords(raw.note))
      if (w != english) words.push_back(std::move(w));
    if (words.empty()) {
      // A line without a note gives the word's general meaning: its most used sense.
      for (const WordSenses::Sense* s : considered)
        if (s->count > c.weight) {
          c.weight = s->count;
          c.index = s->index;
          if (c.pos.empty()) c.wordNetPos = s->pos;
        }
      return;
    }
    // How each note word meets each sense: 2 itself, 1 through a related word, 0 not at all.
    std::vector<std::vector<int>> hits(words.size(), std::vector<int>(considered.size()));
    for (std::size_t w = 0; w < words.size(); ++w) {
      const std::unordered_set<std::string>& related = Related(words[w]);
      for (std::size_t k = 0; k < considered.size(); ++k) {
        const auto& bag = considered[k]->words;
        if (bag.count(words[w]))
          hits[w][k] = 2;
        else
          for (const std::string& r : related)
            if (r != english && bag.count(r)) {
              hits[w][k] = 1;
              break;
            }
      }
      const bool everywhere = considered.size() > 1 && std::all_of(hits[w].begin(), hits[w].end(),
                                                                   [](int h) { return h > 0; });
      if (everywhere) std::fill(hits[w].begin(), hits[w].end(), 0);
    }
    int bestScore = 0, bestMatched = 0, bestCount = -1;
    const WordSenses::Sense* best = nullptr;
    for (std::size_t k = 0; k < considered.size(); ++k) {
      int score = 0, matched = 0;
      for (std::size_t w = 0; w < words.size(); ++w) {
        score += hits[w][k];
        matched += hits[w][k] > 0;
      }
      if (score > bestScore ||
          (score == bestScore && score > 0 && considered[k]->count > bestCount)) {
        bestScore = score;
        bestMatched = matched;
        bestCount = considered[k]->count;
        best = considered[k];
      }
    }
    if (!best) return;
    c.weight = best->count * static_cast<double>(bestMatched) / static_cast<double>(words.size());
    c.index = best->index;
    if (c.pos.empty()) c.wordNetPos = best->pos;
    c.letterName = c.letterName || (best->letterName && IsLetterName(english));
  }

  void Finish(const std::string& english, const Group& group) {
    auto drop = [&](const std::string& reason) { result_.dropped.Drop(reason, english); };
    Reasons why;
    std::vector<Candidate> candidates;
    for (const RawSense& raw : group.senses) {
      std::string label;
      for (const std::string& l : raw.labels) {
        if (LabelKey(l) == english) continue;
        if (label.empty()) label = DropLabel(l);
      }
      if (!label.empty()) {
        if (why.label.empty()) why.label = label;
        continue;
      }
      Candidate c;
      c.equivalents = Equivalents(raw, why);
      if (c.equivalents.empty()) continue;
      for (const std::string& l : raw.posLabels)
        if (c.pos.empty()) c.pos = PartOfSpeech(l);
      c.letterName = IsLetterName(english) && MentionsALetter(raw.note);
      c.note = &raw;
      candidates.push_back(std::move(c));
    }
    if (candidates.empty()) return drop(why.Of());
    if (!known_.count(english) && !rules_.tiers.Tier(english))
      return drop("in none of the word lists");

    if (rules_.senses && candidates.size() > 1) {
      const std::vector<WordSenses::Sense> senses = rules_.senses->Senses(english);
      for (Candidate& c : candidates) Rank(english, *c.note, c, senses);
    }
    // Letter names last; then the most used sense; the dictionary's order on a tie.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                       if (a.letterName != b.letterName) return b.letterName;
                       if (a.weight != b.weight) return a.weight > b.weight;
                       return a.weight >= 0 && a.index < b.index;
                     });
    if (candidates.front().letterName) return drop("only the name of a letter");
    while (candidates.back().letterName) candidates.pop_back();

    // Other lines add equivalents only when they say the same sense as well as the best one
    // (or nothing tells the lines apart): a rarer sense is not part of the meaning.
    const Candidate& top = candidates.front();
    auto sameSense = [&](const Candidate& c) {
      return c.weight == top.weight && c.index == top.index &&
             (c.pos.empty() ? c.wordNetPos : c.pos) == (top.pos.empty() ? top.wordNetPos : top.pos);
    };
    std::vector<std::string> chosen;
    std::string meaning;
    for (const Candidate& c : candidates) {
      if (!sameSense(c)) continue;
      for (const std::string& e : c.equivalents) {
        if (chosen.size() == kMaxEquivalents) break;
        if (std::find(chosen.begin(), chosen.end(), e) != chosen.end()) continue;
        const std::string longer = meaning.empty() ? e : meaning + "، " + e;
        if (!LengthProblem("persian", longer, kMaxMeaningLength).empty()) continue;
        meaning = longer;
        chosen.push_back(e);
      }
    }
    if (meaning.empty())
      return drop("meaning is over " + std::to_string(kMaxMeaningLength) + " characters");

    const Candidate& best = top;
    VocabEntry entry;
    entry.english = english;
    entry.persian = std::move(meaning);
    entry.pos = !best.pos.empty() ? best.pos : best.wordNetPos;
    if (entry.pos.empty() && rules_.senses) entry.pos = rules_.senses->MostUsedPos(english);
    if (const auto it = known_.find(english); it != known_.end())
      entry.tier = it->second;
    else if (rules_.frequency)
      entry.tier = rules_.frequency->Tier(english);
    else
      entry.tier = *rules_.tiers.Tier(english);
    entry.line = group.line;
    result_.words.push_back(std::move(entry));
  }

  const ImportRules& rules_;
  const bool drawnWhenUnsure_;
  std::unordered_map<std::string, int> known_;
  std::unordered_map<std::string, Group> groups_;
  std::vector<std::string> order_;
  std::unordered_map<std::string, std::unordered_set<std::string>> related_;
  ImportResult result_;
};

}  // namespace

ImportResult ImportDictionary(std::string_view bytes, std::string_view source, ImportFormat format,
                              const ImportRules& rules) {
  const std::string text = DecodeText(bytes, source);
  std::vector<RawEntry> entries;
  switch (format) {
    case ImportFormat::Tsv:
      entries = ReadTsv(text);
      break;
    case ImportFormat::Dsl:
      entries = ReadDsl(text);
      break;
    case ImportFormat::Gloss:
      entries = ReadGloss(text);
      break;
  }
  // A dictionary is stored in one order throughout: its texts that say nothing of it (words of
  // letters that join neither way) follow the rest.
  int drawn = 0;
  for (const RawEntry& entry : entries)
    for (const RawSense& sense : entry.senses)
      for (const Translation& t : sense.translations) drawn += DrawnOrderEvidence(t.text);
  Importer importer(rules, drawn > 0);
  for (const RawEntry& entry : entries) importer.Add(entry);
  return importer.Take();
}

std::string VocabularyText(const std::vector<VocabEntry>& words) {
  std::string out;
  for (const VocabEntry& w : words) out += VocabularyLine(w) + '\n';
  return out;
}

}  // namespace tools
