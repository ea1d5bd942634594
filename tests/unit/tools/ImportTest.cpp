/*
 * Tests the path from a foreign dictionary file to the vocabulary: decoding the bytes, reading one
 * of three formats, choosing and cleaning the Persian meaning, giving a tier, and writing lines
 * that can be read back. ImportTest calls ImportDictionary on bytes in memory with small fixture
 * lists, so each rule can be tried by itself. The command tests run import and merge on files and
 * check exit codes, reports and output. An entry ends either as a word or as a counted reason for
 * leaving it out, and most tests check both sides.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ToolFixture.h"
#include "platform/text/Utf8.h"
#include "tools/ContentTool.h"
#include "tools/Importer.h"
#include "tools/ToolError.h"
#include "tools/Vocabulary.h"

namespace tools {
namespace {

using test::ReadFixture;

// english, persian, pos, tier: what survives an import.
using Row = std::tuple<std::string, std::string, std::string, int>;

// Reduces entries to the four fields an import fills, so results can be compared in one step. It
// also expects both example fields to be empty, so a test using it fails if an import starts to
// invent examples.
std::vector<Row> Rows(const std::vector<VocabEntry>& words) {
  std::vector<Row> rows;
  for (const VocabEntry& w : words) {
    EXPECT_TRUE(w.example.empty() && w.exampleFa.empty()) << w.english;
    rows.emplace_back(w.english, w.persian, w.pos, w.tier);
  }
  return rows;
}

// Repeats whole strings, not bytes, so repeating one Persian letter gives a known number of
// characters however many bytes it takes.
std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string Utf16(std::string_view utf8, bool bigEndian, bool mark) {
  std::string out;
  // Writes one 16-bit unit as two bytes in the order asked for. U+0633 has the high byte 06 and
  // the low byte 33, so it becomes 06 33 in big-endian and 33 06 in little-endian.
  auto unit = [&](char16_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  // The mark goes through the same function as the text, so its bytes come out as FF FE or FE FF
  // to match the order of what follows.
  if (mark) unit(0xFEFF);
  for (char32_t c : platform::Utf8Decode(utf8)) unit(static_cast<char16_t>(c));  // BMP only
  return out;
}

// Debian's WordNet, read once for the suite.
const WordSenses& WordNet() {
  // A local static is built on the first call and lives until the program ends. That spares each
  // test a fresh read and keeps the pointer given to the importer valid.
  static const WordSenses senses = WordSenses::Read(WordSenses::kDefaultFolder);
  return senses;
}

// The tiers of the word lists under tests/fixtures/tools/wordlists: small 2 ... huge 5, unless
// a frequency list is given.
class ImportTest : public ::testing::Test {
 protected:
  // The name "in.txt" opens no file; it is what error messages show for the bytes. The settings
  // are taken from the members at the time of the call, so a test may change a member first.
  ImportResult Import(std::string_view bytes, ImportFormat format) {
    return ImportDictionary(bytes, "in.txt", format,
                            {tiers, neverAsk, vocabulary, neverAskFa, &WordNet(), frequency});
  }
  ImportResult ImportFixture(const std::string& name, ImportFormat format) {
    return Import(ReadFixture(name), format);
  }

  WordTiers tiers = WordTiers::Read(test::FixturePath("wordlists"));
  // Set by hand instead of read from the project's list, so the never-ask case depends on this one
  // word alone.
  std::set<std::string> neverAsk = {"sloe"};
  // "book" has tier 1 here, while the fixture's word lists start at tier 2. An imported "book"
  // with tier 1 therefore shows that the tier of a known word was kept.
  std::vector<VocabEntry> vocabulary = {{"book", "کتاب", "noun", 1, "", "", 1}};
  // Unlike the English list above, this is the project's real file, so the cases with offensive
  // Persian words rely on its contents.
  PersianNeverAsk neverAskFa = PersianNeverAsk::Read(test::ProjectPath("data/never-ask-fa.txt"));
  // Left null, so tiers come from the word lists. The command tests pass a frequency list and get
  // other tiers for the same words.
  const WordFrequency* frequency = nullptr;
};

TEST_F(ImportTest, OneEntryGivesAWordOrAReason) {
  // Each case is one input with one outcome. An empty dropped text means the word must come
  // through as given; otherwise no word may come through and the reason must be counted once.
  struct Case {
    const char* what;
    ImportFormat format;
    // Raw bytes and not text, because the encoding is part of what some cases test. The importer
    // gets no hint: UTF-16 without a mark has to be recognised from the bytes themselves.
    std::string bytes;
    Row word;  // expected when `dropped` is empty
    std::string dropped = {};
  };
  // One character over the limit of 100. The letter takes two bytes in UTF-8, so the string is 202
  // bytes long.
  const std::string tooLong = Repeat("م", 101);
  // Cleaning works on single equivalents first, and an entry is dropped when none is left.
  // "father" loses the translation labelled archaic and keeps the other, while "cat" with a vulgar
  // and an archaic one is dropped as "labelled vulgar", the label met first. "house" loses its
  // Urdu spelling but keeps the Persian one. Of the ten equivalents of "big", three remain.
  // Several lines of one headword give one row: "boy" takes the line with the sense of a young
  // male although it comes second in the file.
  const Case cases[] = {
      {"UTF-16 LE without a mark",
       ImportFormat::Tsv,
       Utf16("sun\tخورشید\n", false, false),
       {"sun", "خورشید", "noun", 2}},
      {"UTF-16 BE without a mark",
       ImportFormat::Dsl,
       Utf16("moon\n\t[m1][trn]ماه[/trn][/m]\n", true, false),
       {"moon", "ماه", "noun", 3}},
      {"UTF-16 LE with a mark",
       ImportFormat::Gloss,
       Utf16("star {n} :: ستاره\n", false, true),
       {"star", "ستاره", "noun", 3}},
      {"UTF-16 BE with a mark",
       ImportFormat::Tsv,
       Utf16("cat\tگربه\n", true, true),
       {"cat", "گربه", "noun", 2}},
      {"DSL card of [m1] lines only: the headword line and notes are not the meaning",
       ImportFormat::Dsl,
       "apple\n\t[m0][b]~[/b] [p]n[/p][/m]\n\t[m1]1) [c](fruit)[/c] سیب[/m]\n"
       "\t[m1][ex]an apple a day[/ex][/m]\n\t[m1]2) درخت سیب[/m]\n",
       {"apple", "سیب، درخت سیب", "noun", 2}},
      {"DSL: the part of speech beside the first sense",
       ImportFormat::Dsl,
       "water\n\t[m1][trn]آب[/trn][/m]\n\t[m1][p]v[/p] [trn]آبیاری کردن[/trn][/m]\n",
       {"water", "آب", "noun", 2}},
      {"gloss with a transliteration and Arabic yeh and kaf; a known word keeps its tier",
       ImportFormat::Gloss,
       "book {n} (text) :: كتاب /ketâb/, دفتر يادداشت\n",
       {"book", "کتاب، دفتر یادداشت", "noun", 1}},
      {"presentation forms stored as drawn",
       ImportFormat::Gloss,
       "well {interj} :: ﺐﺧ\n",
       {"well", "خب", "interjection", 2}},
      {"a headword that is a label word",
       ImportFormat::Dsl,
       "slang\n\t[m0][b]~[/b] [p]n[/p][/m]\n\t[m1]زبان کوچه[/m]\n",
       {"slang", "زبان کوچه", "noun", 3}},
      {"TSV with the part of speech before the meaning",
       ImportFormat::Tsv,
       "run\tv\tدویدن\n",
       {"run", "دویدن", "verb", 2}},
      {"accented headword folded",
       ImportFormat::Gloss,
       "café {n} :: کافه\n",
       {"cafe", "کافه", "noun", 4}},
      {"accented headword with no a-z spelling",
       ImportFormat::Tsv,
       "straße\tخیابان\n",
       {},
       "not spelled with a-z"},
      {"proper noun by label", ImportFormat::Gloss, "paris {prop} :: پاریس\n", {}, "proper noun"},
      {"proper noun by capital", ImportFormat::Tsv, "Paris\tپاریس\n", {}, "proper noun"},
      {"proper noun with an accented capital",
       ImportFormat::Tsv,
       "Émile\tامیل\n",
       {},
       "proper noun"},
      {"acronym", ImportFormat::Gloss, "NASA {n} :: ناسا\n", {}, "acronym"},
      {"abbreviation", ImportFormat::Tsv, "etc.\tو غیره\n", {}, "abbreviation"},
      {"labelled vulgar",
       ImportFormat::Dsl,
       "cat\n\t[m1][p]vulg.[/p] [trn]آدم[/trn][/m]\n",
       {},
       "labelled vulgar"},
      {"slang in a sense note",
       ImportFormat::Gloss,
       "cat {n} (slang, a man) :: یارو\n",
       {},
       "labelled slang"},
      {"never-ask list", ImportFormat::Tsv, "sloe\tآلوچه\n", {}, "on the never-ask list"},
      {"no Persian left",
       ImportFormat::Gloss,
       "moon {n} :: /mâh/ (Latin)\n",
       {},
       "no Persian meaning"},
      {"Latin words in the meaning",
       ImportFormat::Tsv,
       "moon\tماه moon\n",
       {},
       "meaning holds Latin letters"},
      {"meaning too long",
       ImportFormat::Tsv,
       "moon\t" + tooLong + "\n",
       {},
       "meaning is over 100 characters"},
      {"in none of the word lists",
       ImportFormat::Tsv,
       "zyx\tهیچ\n",
       {},
       "in none of the word lists"},
      {"phrase", ImportFormat::Tsv, "ice cream\tبستنی\n", {}, "not a single word"},
      // A word's lines sorted by their notes: the most used WordNet sense leads.
      {"gloss senses sorted by note",
       ImportFormat::Gloss,
       "boy {n} (male servant) :: نوکر\nboy {n} (young male) :: پسر, پسربچه\n",
       {"boy", "پسر، پسربچه", "noun", 2}},
      {"DSL senses sorted by note",
       ImportFormat::Dsl,
       "girl\n\t[m1][c](female servant)[/c] کلفت[/m]\n\t[m1][c](young woman)[/c] دختر[/m]\n",
       {"girl", "دختر", "noun", 2}},
      {"TSV senses sorted by note, no part-of-speech column: WordNet's",
       ImportFormat::Tsv,
       "star\t(film star) ستاره سینما\nstar\t(celestial body) ستاره\n",
       {"star", "ستاره", "noun", 3}},
      {"a letter's name is not chosen over another sense",
       ImportFormat::Gloss,
       "bee {n} (name of the letter B) :: حرف بی\nbee {n} (insect) :: زنبور\n",
       {"bee", "زنبور", "noun", 2}},
      {"a word that is only a letter's name",
       ImportFormat::Gloss,
       "zeta {n} (Greek letter) :: زتا\n",
       {},
       "only the name of a letter"},
      {"transliteration with a comma",
       ImportFormat::Gloss,
       "lion {n} :: شیر /šir, šēr/, ببر /babr/\n",
       {"lion", "شیر، ببر", "noun", 2}},
      {"nested slashes",
       ImportFormat::Tsv,
       "sky\tآسمان /ās/mān/, /sp//\n",
       {"sky", "آسمان", "noun", 2}},
      {"a label on one translation drops only it",
       ImportFormat::Gloss,
       "father {n} :: پدر /pedar/, باب /bâb/ [archaic]\n",
       {"father", "پدر", "noun", 2}},
      {"a label word inside a sense note is no label",
       ImportFormat::Gloss,
       "apple {n} (fragrant or offensive fruit) :: سیب\n",
       {"apple", "سیب", "noun", 2}},
      {"labelled translations only",
       ImportFormat::Dsl,
       "cat\n\t[m1]گربه [p]vulg.[/p][/m]\n\t[m1][p]archaic[/p] پیشی[/m]\n",
       {},
       "labelled vulgar"},
      {"stored as drawn, the line's order too",
       ImportFormat::Gloss,
       "hot {adj} :: \uFEE1\uFEAE\uFB94 ,\uFECD\uFE8D\uFEA9\n",
       {"hot", "داغ، گرم", "adjective", 2}},
      {"a presentation form of the Arabic yeh",
       ImportFormat::Tsv,
       "tea\tn\t\uFB7C\uFE8E\uFEF1\n",
       {"tea", "چای", "noun", 2}},
      {"an Urdu letter drops the equivalent",
       ImportFormat::Tsv,
       "house\tخانه، گھر\n",
       {"house", "خانه", "noun", 2}},
      {"Urdu letters only",
       ImportFormat::Dsl,
       "house\n\t[m1]گھر، ہے[/m]\n",
       {},
       "meaning holds ھ (U+06BE), not a letter of the Persian alphabet nor Persian punctuation"},
      {"harakat", ImportFormat::Gloss, "moon {n} :: ماهْ, قَمَر\n", {"moon", "ماه، قمر", "noun", 3}},
      {"an offensive equivalent goes",
       ImportFormat::Tsv,
       "fool\tاحمق، حرام‌زاده\n",
       {"fool", "احمق", "noun", 2}},
      {"offensive equivalents only, under a neutral headword",
       ImportFormat::Gloss,
       "cat {n} :: جاکش, کس کش\n",
       {},
       "meaning on the Persian never-ask list"},
      {"tatweel fragments, repeats, digits and stray punctuation",
       ImportFormat::Gloss,
       "big {adj} :: ـدن, ـتن, بزرگ, بزرگ, ۲۰, نه؟, هم... هم..., معنی: کلان\n",
       {"big", "بزرگ، نه", "adjective", 2}},
      {"no part of speech, and WordNet lacks the word: unknown",
       ImportFormat::Tsv,
       "and\tو\n",
       {"and", "و", "", 2}},
      {"at most three equivalents",
       ImportFormat::Tsv,
       "big\tadj\tبزرگ، کلان، عظیم، ستبر، سترگ، جسیم، تنومند، درشت، هنگفت، کبیر\n",
       {"big", "بزرگ، کلان، عظیم", "adjective", 2}},
  };
  // Walks the table with one import per case. SCOPED_TRACE adds the case's description to a
  // failure, which would otherwise show just the rows that differ.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ImportResult result = Import(c.bytes, c.format);
    if (c.dropped.empty()) {
      // Compares with a list of exactly one row, so a second word made from the same input fails
      // too. This covers the inputs that give a headword on two lines.
      EXPECT_EQ(Rows(result.words), std::vector<Row>{c.word});
      // Equivalents removed from a meaning are not counted as drops while the word itself
      // survives, so the count must be empty even in cases where part of the meaning was cleaned
      // away.
      EXPECT_TRUE(result.dropped.empty());
    } else {
      EXPECT_TRUE(result.words.empty());
      // The reason is matched in full, so its wording is part of the expectation. It is counted
      // once even where several translations of the entry were unusable.
      EXPECT_EQ(result.dropped.count(c.dropped), 1u);
    }
  }
}

TEST_F(ImportTest, FilesOfEachFormat) {
  struct Case {
    const char* fixture;
    ImportFormat format;
    std::vector<Row> words;
    std::map<std::string, std::size_t> dropped;
  };
  // Rows are expected in the order of the results, without sorting. In import.dsl "colour" and
  // "color" both come out as words of their own with the same meaning, so neither spelling may
  // swallow the other.
  const Case cases[] = {
      {"import.tsv",
       ImportFormat::Tsv,
       {{"book", "کتاب، دفتر", "noun", 1},
        {"sun", "خورشید", "noun", 2},
        {"run", "دویدن", "verb", 2},
        {"water", "آب", "noun", 2}},
       {{"proper noun", 1},
        {"not a single word", 2},
        {"not 2 to 8 letters", 1},
        {"no Persian meaning", 1}}},
      {"import.dsl",
       ImportFormat::Dsl,
       {{"apple", "سیب", "noun", 2},
        {"run", "دویدن", "verb", 2},
        {"colour", "رنگ", "noun", 3},
        {"color", "رنگ", "noun", 3},
        {"sky", "آسمان، فلک", "noun", 2},
        {"well", "خب", "interjection", 2}},
       {{"not a single word", 1}, {"proper noun", 1}}},
      {"import.gloss",
       ImportFormat::Gloss,
       {{"apple", "سیب، سیب درختی", "noun", 2},
        {"book", "کتاب", "noun", 1},
        {"star", "ستاره، اختر", "noun", 3},
        {"run", "دویدن، فرار کردن", "verb", 2}},
       {{"proper noun", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const ImportResult result = ImportFixture(c.fixture, c.format);
    EXPECT_EQ(Rows(result.words), c.words);
    std::size_t total = 0;
    for (const auto& [reason, count] : c.dropped) {
      EXPECT_EQ(result.dropped.count(reason), count) << reason;
      total += count;
    }
    // Checking the listed reasons one by one would miss an unexpected extra one. The sum closes
    // that gap: import.tsv expects 1 + 2 + 1 + 1 = 5 drops, and a sixth for another reason would
    // fail here.
    EXPECT_EQ(result.dropped.total(), total);
  }
}

// The learners' fixtures through the command, with Debian's word lists: the common sense of
// each word, clean Persian in reading order, and nothing offensive.
TEST(ImportCommandTest, LearnersFixturesGiveTheCommonSenseInCleanPersian) {
  using Meanings = std::vector<std::pair<std::string, std::string>>;
  // The report lines are parts to look for, some cut short so that they pin just the letter's
  // code. In the first case they account for the whole heading: 2 + 1 + 1 + 1 + 1 named drops and
  // three for foreign letters make 9.
  const struct {
    const char* fixture;
    const char* format;
    Meanings meanings;
    std::vector<std::string> report;
  } cases[] = {
      {"learners.gloss",
       "gloss",
       {{"boy", "پسر، پسربچه"}, {"girl", "دختر"},        {"star", "ستاره، اختر"},
        {"go", "رفتن"},         {"body", "بدن، تن"},     {"watch", "ساعت مچی"},
        {"bee", "زنبور"},       {"nun", "راهبه"},        {"lion", "شیر، ببر"},
        {"milk", "شیر، لبن"},   {"life", "زندگی، حیات"}, {"father", "پدر"},
        {"rose", "گل سرخ"},     {"hot", "داغ، گرم"},     {"cold", "سرد"},
        {"tea", "چای"},         {"hello", "سلام"},       {"fool", "احمق"},
        {"dirt", "خاک"},        {"wind", "باد"},         {"affix", "پسوند"},
        {"and", "و"},           {"twenty", "بیست"},      {"no", "نه"},
        {"both", "هر دو"},      {"word", "واژه"},        {"big", "بزرگ، کلان، عظیم"},
        {"moon", "ماه، قمر"},   {"rain", "باران"}},
       {"dropped 9 entries:\n", "  2 meaning on the Persian never-ask list: bottom, pimp\n",
        "  1 labelled archaic: thou\n", "  1 labelled vulgar: smell\n",
        "  1 malformed: no \"::\" between the word and its translations: line 49\n",
        "  1 only the name of a letter: zeta\n", "(U+0691), not a letter of the Persian",
        "(U+06BE), not a letter of the Persian", "(U+06C1), not a letter of the Persian"}},
      {"learners.dsl",
       "dsl",
       {{"boy", "پسر، پسربچه"},
        {"star", "ستاره، اختر"},
        {"watch", "ساعت مچی"},
        {"nun", "راهبه"},
        {"lion", "شیر، ببر"},
        {"father", "پدر"},
        {"hot", "داغ، گرم"},
        {"cold", "سرد"},
        {"hello", "سلام"},
        {"fool", "احمق"},
        {"affix", "پسوند"},
        {"moon", "ماه، قمر"},
        {"rain", "باران"}},
       {"dropped 4 entries:\n", "  1 labelled archaic: thou\n",
        "  1 malformed: comment {{ without a closing }}: line 44\n",
        "  1 meaning on the Persian never-ask list: bottom\n", "(U+06BE), not a letter"}},
      {"learners.tsv",
       "tsv",
       {{"girl", "دختر"},
        {"body", "بدن، تن"},
        {"go", "رفتن"},
        {"bee", "زنبور"},
        {"milk", "شیر، لبن"},
        {"life", "زندگی، حیات"},
        {"hot", "داغ، گرم"},
        {"tea", "چای"},
        {"dirt", "خاک"},
        {"and", "و"},
        {"twenty", "بیست"},
        {"no", "نه"},
        {"both", "هر دو"},
        {"word", "واژه"},
        {"big", "بزرگ، کلان، عظیم"},
        {"rain", "باران"}},
       {"dropped 5 entries:\n",
        "  1 malformed: no tab between the English word and its translation: line 25\n",
        "  1 meaning on the Persian never-ask list: pimp\n",
        "  1 only the name of a letter: zeta\n", "(U+0691), not a letter of the Persian",
        "(U+06C1), not a letter of the Persian"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    test::TempFolder folder;
    std::ostringstream out, err;
    // No --word-lists is given, so the tool falls back to its default lists, which must be
    // installed where the test runs. The never-ask lists and the frequency list are the project's
    // own, so editing that data can change these results.
    ASSERT_EQ(RunContentTool({"import", "--format", c.format, test::FixturePath(c.fixture),
                              "--never-ask", test::ProjectPath("data/never-ask.txt"),
                              "--never-ask-fa", test::ProjectPath("data/never-ask-fa.txt"),
                              "--frequency", test::ProjectPath(WordFrequency::kDefaultPath),
                              "--out", folder / "learners.tsv"},
                             out, err),
              0)
        << err.str();
    Meanings meanings;
    // Reads the file the command wrote, so writing and parsing are tested along with the import.
    // The order of words must match the table as well.
    for (const VocabEntry& w : ReadVocabulary(folder / "learners.tsv"))
      meanings.emplace_back(w.english, w.persian);
    EXPECT_EQ(meanings, c.meanings);
    for (const std::string& line : c.report)
      EXPECT_NE(err.str().find(line), std::string::npos) << line << "\n" << err.str();
  }
}

// What the import writes must merge into the vocabulary as it is: stray CRs (a file saved
// twice with Windows line ends) are blanks, not part of the meaning, and a meaning longer than
// the vocabulary allows is left out (the next entry of the word may do).
TEST_F(ImportTest, ImportedLinesReadBackUnchanged) {
  // The first meaning is 60 + 1 + 60 = 121 characters and so over the limit of 100. The second
  // line for the same word must then supply the meaning instead of the word being lost.
  const std::string tooLong = "sun\t" + Repeat("م", 60) + " " + Repeat("م", 60) + "\nsun\tخورشید\n";
  // Each text must give exactly one word. They hold what could damage a line of the output:
  // carriage returns before the line end, inside a tag or before a tab, a word without a part of
  // speech, and an empty item between two commas.
  const struct {
    std::string text;
    ImportFormat format;
  } cases[] = {
      {"sun\tخورشید\r\r\n", ImportFormat::Tsv},
      {"and\tو\n", ImportFormat::Tsv},
      {"moon\tماه \r\tmore\n", ImportFormat::Tsv},
      {"star\n\t[trn]ستاره\r[/trn]\r\r\n", ImportFormat::Dsl},
      {"star {n} :: ستاره ‌، ، اختر ‌\n", ImportFormat::Gloss},
      {tooLong, ImportFormat::Tsv},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto words = Import(c.text, c.format).words;
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].persian.find('\r'), std::string::npos);
    // The round trip: the words are written as vocabulary text, parsed again and compared. A
    // leftover tab or line break in a meaning would shift the columns or split the line, and an
    // over-long meaning would break the vocabulary's own limit.
    EXPECT_EQ(Rows(ParseVocabulary(VocabularyText(words), "merged.tsv")), Rows(words));
  }
}

// A malformed line is left out with its line number; the entries around it still come in.
TEST_F(ImportTest, MalformedLinesAreDropsWithTheirLine) {
  struct Case {
    ImportFormat format;
    std::string text;
    std::string reason;
    int line = 2;
  };
  // Each text holds one good "apple" entry beside the bad line. In the fourth the [trn] tag of
  // "apple" is never closed and the meaning is still taken; what counts as malformed is a bracket
  // without its end, as in "[m1 x". In the third, the line starting with # is a header and no
  // headword, so the translation under it belongs to nothing.
  const Case cases[] = {
      {ImportFormat::Tsv, "apple\tسیب\nbanana موز\n",
       "malformed: no tab between the English word and its translation"},
      {ImportFormat::Gloss, "apple {n} :: سیب\nbook کتاب\n",
       "malformed: no \"::\" between the word and its translations"},
      {ImportFormat::Dsl, "#NAME \"x\"\n\tسیب\napple\n\tسیب\n",
       "malformed: translation line before any headword"},
      {ImportFormat::Dsl, "apple\n\t[trn]سیب\nbook\n\t[m1 x\n",
       "malformed: tag [ without a closing ]", 4},
      {ImportFormat::Dsl, "apple\n\tسیب\nbook\n\tکتاب {{note\n",
       "malformed: comment {{ without a closing }}", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ImportResult result = Import(c.text, c.format);
    // The good entry must come through alone: the bad line may neither add a word nor take the
    // apple with it.
    EXPECT_EQ(Rows(result.words), (std::vector<Row>{{"apple", "سیب", "noun", 2}}));
    EXPECT_EQ(result.dropped.count(c.reason), 1u);
    std::ostringstream report;
    result.dropped.Print(report);
    // The count holds just the reason; the line number appears when the drops are printed, as the
    // example after the reason.
    EXPECT_NE(report.str().find(c.reason + ": line " + std::to_string(c.line)), std::string::npos)
        << report.str();
  }
}

// A file that is not text in its encoding stops the import, naming the real problem.
TEST_F(ImportTest, UndecodableInputNamesTheProblem) {
  // The second text is given its length of 28 bytes because it holds a NUL, at which a plain
  // literal would end. Its column counts bytes: "book" and the tab take 5 and the letter takes 2,
  // so the NUL is at 8. The third has a mark followed by half a unit. In the fourth, five units
  // make 10 bytes and the cut to 9 leaves the last one incomplete; it has no mark, yet the error
  // must still name UTF-16LE.
  const std::pair<std::string, std::string> cases[] = {
      {"apple\tسیب\nbook\t\xFF\xFE\n", "in.txt:2: not valid UTF-8"},
      {std::string("apple\tسیب\nbook\tک\0تاب\n", 28), "in.txt:2: a NUL byte (0x00) at column 8"},
      {std::string("\xFF\xFE", 2) + "a", "in.txt: not valid UTF-16LE"},
      {Utf16("sun\tخ", false, false).substr(0, 9), "in.txt: not valid UTF-16LE"},
  };
  for (const auto& [text, error] : cases) {
    try {
      Import(text, ImportFormat::Tsv);
      // Reached when the import returns normally. Without it, a text that is wrongly accepted
      // would pass the test in silence.
      ADD_FAILURE() << "no error for " << text;
    } catch (const ToolError& e) {
      // Tests the start of the message, so the tool may add detail after it. For UTF-8 the
      // position includes the line, for UTF-16 just the file.
      EXPECT_EQ(std::string(e.what()).rfind(error, 0), 0u) << e.what();
    }
  }
}

TEST(ImportCommandTest, WritesAVocabularyAndReportsWhatItLeftOut) {
  test::TempFolder folder;
  const std::string neverAsk = folder / "never-ask.txt";
  platform::WriteFileAtomically(neverAsk, "# none that matter here\nsloe\n");
  // Both runs below share one output path on purpose, so the second can show what a failed import
  // does to an existing file.
  auto run = [&](const std::string& input, std::ostream& out, std::ostream& err) {
    return RunContentTool(
        {"import", "--format", "dsl", input, "--never-ask", neverAsk, "--never-ask-fa",
         test::ProjectPath("data/never-ask-fa.txt"), "--word-lists", test::FixturePath("wordlists"),
         "--frequency", test::ProjectPath(WordFrequency::kDefaultPath), "--out",
         folder / "vocabulary.tsv"},
        out, err);
  };
  std::ostringstream out, err;
  ASSERT_EQ(run(test::FixturePath("import.dsl"), out, err), 0) << err.str();
  const std::vector<VocabEntry> words = ReadVocabulary(folder / "vocabulary.tsv");
  ASSERT_EQ(words.size(), 6u);
  // Tiers by rank in the spoken frequency list.
  EXPECT_EQ(VocabularyLine(words[1]), "run\tدویدن\tverb\t1\t\t");
  EXPECT_NE(err.str().find("dropped 2 entries:\n"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("  1 proper noun: Apple\n"), std::string::npos) << err.str();

  // Nothing usable is a failure, and the last good output stays.
  const std::string empty = folder / "empty.dsl";
  // Both entries are dropped, one as a name and one as an acronym, so the input is well formed but
  // leaves nothing to write.
  platform::WriteFileAtomically(empty, "Paris\n\t[m1]پاریس[/m]\nNATO\n\t[m1]ناتو[/m]\n");
  std::ostringstream out2, err2;
  EXPECT_EQ(run(empty, out2, err2), 1);
  EXPECT_NE(err2.str().find("no usable word (2 entries left out)"), std::string::npos)
      << err2.str();
  // Still the 6 words of the first run: an import without results must fail before it replaces the
  // output.
  EXPECT_EQ(ReadVocabulary(folder / "vocabulary.tsv").size(), 6u);

  // The word lists are needed and their absence says which package brings them.
  std::ostringstream out3, err3;
  // The folder exists but holds no word lists, so what is tested is the missing file and the hint
  // on how to get it.
  EXPECT_EQ(
      RunContentTool({"import", "--format", "tsv", test::FixturePath("import.tsv"), "--never-ask",
                      neverAsk, "--never-ask-fa", test::ProjectPath("data/never-ask-fa.txt"),
                      "--word-lists", folder.path().string(), "--out", folder / "x.tsv"},
                     out3, err3),
      1);
  EXPECT_NE(err3.str().find("american-english-small is missing (the Debian package "
                            "wamerican-small installs it"),
            std::string::npos)
      << err3.str();
}

TEST(MergeCommandTest, ExistingEntriesWinAndConflictsAreListed) {
  test::TempFolder folder;
  platform::WriteFileAtomically(
      folder / "vocabulary.tsv",
      "book\tکتاب\tnoun\t1\t\t\nsun\tخورشید\tnoun\t1\tThe sun.\tخورشید.\n");
  // The import covers the three outcomes. "sun" has the same meaning and part of speech, so its
  // other tier is no conflict. "book" has another meaning and is one. "cat" is new.
  platform::WriteFileAtomically(folder / "import.tsv",
                                "sun\tخورشید\tnoun\t2\t\t\nbook\tدفتر\tnoun\t3\t\t\n"
                                "cat\tگربه\tnoun\t2\t\t\n");
  std::ostringstream out, err;
  ASSERT_EQ(RunContentTool({"merge", "--vocabulary", folder / "vocabulary.tsv", "--import",
                            folder / "import.tsv", "--out", folder / "merged.tsv"},
                           out, err),
            0)
      << err.str();
  // The vocabulary's lines keep their order and content, including the tier and examples of "sun",
  // and the new word is added at the end.
  EXPECT_EQ(platform::ReadFile(folder / "merged.tsv"),
            "book\tکتاب\tnoun\t1\t\t\nsun\tخورشید\tnoun\t1\tThe sun.\tخورشید.\n"
            "cat\tگربه\tnoun\t2\t\t\n");
  // Compares the whole of err, so a conflict reported for "sun" or any further message would fail.
  // The number after the file name is the line of "book" in the import.
  EXPECT_EQ(err.str(),
            "1 conflict (the vocabulary's entry stays):\n  book: kept \"کتاب\" (noun), " +
                (folder / "import.tsv") + ":2 has \"دفتر\" (noun)\n");
  // Two existing words plus the one that was new; the conflicting and the repeated entry add
  // nothing.
  EXPECT_NE(out.str().find("3 words"), std::string::npos);
}

}  // namespace
}  // namespace tools
