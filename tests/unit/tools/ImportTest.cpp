/*
 * Tests turning foreign dictionary files, tab-separated or DSL, into vocabulary entries. Most
 * tests pass text straight to the importer and reduce the result to rows for comparison; the last
 * runs the import command and reads its file back. Imported entries must survive being written and
 * parsed again, since the output is meant to join the ordinary vocabulary.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ToolFixture.h"
#include "tools/ContentTool.h"
#include "tools/Importer.h"
#include "tools/ToolError.h"
#include "tools/Vocabulary.h"

namespace tools {
namespace {

using test::ReadFixture;

// english, persian, pos: what survives an import.
using Row = std::tuple<std::string, std::string, std::string>;

// Reduces entries to the compared fields and checks the rest on the way: an imported word has tier
// 3 and no examples. Those checks therefore apply wherever Rows is used.
std::vector<Row> Rows(const std::vector<VocabEntry>& words) {
  std::vector<Row> rows;
  for (const VocabEntry& w : words) {
    EXPECT_EQ(w.tier, 3) << w.english;
    EXPECT_TRUE(w.example.empty() && w.exampleFa.empty()) << w.english;
    rows.emplace_back(w.english, w.persian, w.pos);
  }
  return rows;
}

TEST(ImportTest, TsvKeepsSingleShortWordsFirstOccurrenceWins) {
  const auto words = ImportDictionary(ReadFixture("import.tsv"), "import.tsv", ImportFormat::Tsv);
  const std::vector<Row> expected = {{"apple", "سیب", "noun"},
                                     {"book", "کتاب", "noun"},
                                     {"sun", "خورشید", "noun"},
                                     {"cat", "گربه", "noun"}};
  EXPECT_EQ(Rows(words), expected);
}

TEST(ImportTest, DslStripsMarkupAndReadsPartsOfSpeech) {
  const auto words = ImportDictionary(ReadFixture("import.dsl"), "import.dsl", ImportFormat::Dsl);
  const std::vector<Row> expected = {{"apple", "سیب", "noun"},  {"run", "دویدن", "verb"},
                                     {"colour", "رنگ", "noun"}, {"color", "رنگ", "noun"},
                                     {"sky", "آسمان", "noun"},  {"well", "خب", "interjection"}};
  EXPECT_EQ(Rows(words), expected);
}

// What the import writes must merge into the vocabulary as it is: stray CRs (a file saved
// twice with Windows line ends) are blanks, not part of the meaning, and a meaning longer than
// the vocabulary allows is left out (the next entry of the word may do).
TEST(ImportTest, ImportedLinesReadBackUnchanged) {
  // The first meaning is 101 characters, one over the limit, so the importer must skip it and take
  // the second line for the same word.
  const std::string tooLong = "sun\t" + std::string(101, 'x') + "\nsun\tخورشید\n";
  const struct {
    std::string text;
    ImportFormat format;
  } cases[] = {
      {"sun\tخورشید\r\r\n", ImportFormat::Tsv},
      {"moon\tماه \r\tmore\n", ImportFormat::Tsv},
      {"star\n\t[trn]ستاره\r[/trn]\r\r\n", ImportFormat::Dsl},
      {tooLong, ImportFormat::Tsv},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto words = ImportDictionary(c.text, "words", c.format);
    // The checks below index the first entry, so a wrong count has to stop the test here.
    ASSERT_EQ(words.size(), 1u);
    // Checked separately because a carriage return that survived both import and parsing would
    // leave the two sides of the next comparison equal.
    EXPECT_EQ(words[0].persian.find('\r'), std::string::npos);
    EXPECT_EQ(Rows(ParseVocabulary(VocabularyText(words), "merged.tsv")), Rows(words));
  }
}

TEST(ImportTest, MalformedInputNamesTheLine) {
  struct Case {
    ImportFormat format;
    std::string text;
    std::string error;
  };
  // The UTF-16 error carries no line number because it concerns the whole file. Its two marker
  // bytes are kept apart from the "a", which is a hex digit and would otherwise be read as part of
  // the escape.
  const Case cases[] = {
      {ImportFormat::Tsv, "apple\tسیب\nbanana موز\n", "in.txt:2: no tab"},
      {ImportFormat::Tsv, "apple\tسیب\nbook\t\xFF\xFE\n", "in.txt:2: not valid UTF-8"},
      {ImportFormat::Dsl, "#NAME \"x\"\n\tسیب\n", "in.txt:2: translation line before any headword"},
      {ImportFormat::Dsl, "apple\n\t[trn]سیب\n\t[m1 x\n", "in.txt:3: tag [ without a closing ]"},
      {ImportFormat::Dsl, "apple\n\tسیب {{note\n", "in.txt:2: comment {{ without a closing }}"},
      {ImportFormat::Dsl, std::string("\xFF\xFE", 2) + "a", "in.txt: the file is UTF-16"},
  };
  for (const Case& c : cases) {
    try {
      ImportDictionary(c.text, "in.txt", c.format);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ToolError& e) {
      // rfind with position 0 matches only at the start, so the message must begin with the file
      // and line but may continue with more detail.
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

TEST(ImportTest, CommandWritesAVocabularyThatBuilds) {
  test::TempFolder folder;
  std::ostringstream out, err;
  // Asserted, not just expected, because the remaining steps read the file this command writes.
  ASSERT_EQ(RunContentTool({"import", "--format", "dsl", test::FixturePath("import.dsl"), "--out",
                            folder / "vocabulary.tsv"},
                           out, err),
            0)
      << err.str();
  const std::vector<VocabEntry> words = ReadVocabulary(folder / "vocabulary.tsv");
  ASSERT_EQ(words.size(), 6u);
  // The two trailing tabs are the empty example columns, which are kept so that the line has all
  // six fields.
  EXPECT_EQ(VocabularyLine(words[1]), "run\tدویدن\tverb\t3\t\t");
}

}  // namespace
}  // namespace tools
