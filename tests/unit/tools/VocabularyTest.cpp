/*
 * Checks that vocabulary text becomes words or is refused with an error naming file, line and
 * cause, and that the content tool's command line turns such results into files, error output and
 * exit codes. The parsing tests call ParseVocabulary directly; the build test goes through
 * RunContentTool and reads the written dictionary back with the DictionaryData parser. The
 * malformed-line cases and the failing build both append one line to the same good text, so they
 * share its line count.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ToolFixture.h"
#include "content/DictionaryData.h"
#include "tools/ContentTool.h"
#include "tools/ToolError.h"
#include "tools/Vocabulary.h"

namespace tools {
namespace {

constexpr const char* kGood =
    "# comment\n"
    "\n"
    "cat\tگربه\tnoun\t1\tThe cat sleeps.\tگربه می‌خوابد.\n"
    "run\tدویدن\tverb\t2\t\t\r\n";

// `count` copies of a two-byte Persian letter.
std::string Persian(std::size_t count) {
  std::string out;
  // Two bytes per letter tell a limit on characters from one on bytes: 100 letters are 200 bytes
  // and must still pass.
  for (std::size_t i = 0; i < count; ++i) out += "\u0633";
  return out;
}

TEST(VocabularyTest, MalformedLineNamesFileAndLine) {
  struct Case {
    std::string line;
    std::string error;
  };
  // 500000 letters make 1,000,000 bytes; the error must give the exact count, not stop counting at
  // the limit.
  const std::string megabyte = Persian(500000);
  const Case cases[] = {
      {"dog\t" + Persian(101) + "\tnoun\t1\t\t\n",
       "\"dog\": persian is 101 characters, over the limit of 100"},
      {"dog\t" + megabyte + "\tnoun\t1\t\t\n",
       "\"dog\": persian is 500000 characters, over the limit of 100"},
      {"dog\tسگ\tnoun\t1\t" + std::string(201, 'x') + "\t\n",
       "\"dog\": example is 201 characters, over the limit of 200"},
      {"dog\tسگ\tnoun\t1\t\t" + Persian(201) + "\n",
       "\"dog\": example_fa is 201 characters, over the limit of 200"},
      {"dog\tسگ\tnoun\t1\t\n", "columns"},
      {"dog\tسگ\tnoun\t1\t\t\textra\n", "columns"},
      {"Dog\tسگ\tnoun\t1\t\t\n", "english \"Dog\""},
      {"d\tسگ\tnoun\t1\t\t\n", "english \"d\""},
      {"elephants\tفیل‌ها\tnoun\t1\t\t\n", "english \"elephants\""},
      {"ice-cream\tبستنی\tnoun\t1\t\t\n", "english \"ice-cream\""},
      {"dog\tسگ\tnoun\t0\t\t\n", "tier \"0\""},
      {"dog\tسگ\tnoun\t6\t\t\n", "tier \"6\""},
      {"dog\tسگ\tnoun\tx\t\t\n", "tier \"x\""},
      {"dog\t \tnoun\t1\t\t\n", "empty persian"},
      {"dog\tسگ\tanimal\t1\t\t\n", "part of speech \"animal\""},
      {"cat\tگربه\tnoun\t1\t\t\n", "duplicate word \"cat\" (first on line 3)"},
      {"dog\t\xC3\x28\tnoun\t1\t\t\n", "not valid UTF-8"},
      {"dog\tسگ\u064A\tnoun\t1\t\t\n", "\"dog\": the persian column holds the Arabic yeh"},
      {"dog\tسگ dog\tnoun\t1\t\t\n", "the persian column holds Latin letters"},
      {"dog\tسگ  خانگی\tnoun\t1\t\t\n", "the persian column has a stray space"},
      {"dog\tسگ\u200C خانگی\tnoun\t1\t\t\n", "half-space that is not between two letters"},
  };
  for (const Case& c : cases) {
    try {
      ParseVocabulary(std::string(kGood) + c.line, "data/vocabulary.tsv");
      // Reached only when nothing was thrown. The line is cut to 60 bytes because one case is
      // about a megabyte long.
      ADD_FAILURE() << "no error for " << c.line.substr(0, 60);
    } catch (const ToolError& e) {
      const std::string message = e.what();
      // With a start position of 0, rfind can match only at the beginning, so this is a prefix
      // check; the cause may stand anywhere in the message.
      EXPECT_EQ(message.rfind("data/vocabulary.tsv:5: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
  }
  // At the limits a line is still a word.
  EXPECT_EQ(ParseVocabulary("dog\t" + Persian(100) + "\tnoun\t1\t" + std::string(200, 'x') + "\t" +
                                Persian(200) + "\n",
                            "v.tsv")
                .size(),
            1u);
}

// A value ending in a stray CR must read the same after the tool writes the line again.
TEST(VocabularyTest, StrayCarriageReturnsAreBlanks) {
  const auto words = ParseVocabulary(
      "cat\tگربه\r\tnoun\t1\tThe cat sleeps.\r\tگربه می‌خوابد.\r\r\n", "v.tsv");
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].persian, "گربه");
  EXPECT_EQ(words[0].example, "The cat sleeps.");
  EXPECT_EQ(words[0].exampleFa, "گربه می‌خوابد.");
  // Parse, write, parse, write: the two written lines must agree, so no CR may survive inside a
  // value.
  const auto again = ParseVocabulary(VocabularyLine(words[0]) + "\n", "rewritten.tsv");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(VocabularyLine(again[0]), VocabularyLine(words[0]));
}

TEST(VocabularyTest, BuildWritesWhatTheGameReads) {
  test::TempFolder folder;
  platform::WriteFileAtomically(folder / "v.tsv", kGood);
  std::ostringstream out, err;
  ASSERT_EQ(
      RunContentTool({"build", "--vocabulary", folder / "v.tsv", "--out", folder.path()}, out, err),
      0)
      << err.str();

  const auto words = content::DictionaryData::Parse(platform::ReadFile(folder / "dictionary.json"),
                                                    "dictionary.json");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].english, "cat");
  EXPECT_EQ(words[0].persian, "گربه");
  EXPECT_EQ(words[1].english, "run");

  std::ostringstream badOut, badErr;
  platform::WriteFileAtomically(folder / "bad.tsv",
                                std::string(kGood) + "cat\tگربه\tnoun\t1\t\t\n");
  // Bad content exits with 1, apart from the 2 that a wrong command line gives. The message is
  // searched, not matched from its start, because the path before "bad.tsv" is random.
  EXPECT_EQ(RunContentTool({"build", "--vocabulary", folder / "bad.tsv", "--out", folder.path()},
                           badOut, badErr),
            1);
  EXPECT_NE(badErr.str().find("bad.tsv:5: duplicate word \"cat\" (first on line 3)"),
            std::string::npos)
      << badErr.str();
}

TEST(ContentToolTest, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"build", "--out", "x"},
      {"build", "--vocabulary", "v.tsv", "--out", "x", "--colour", "red"},
      {"levels", "--vocabulary", "v.tsv", "--out", "x", "--seasons", "many"},
      {"solve", "--levels", "a", "--dictionary", "b"},
      {"import", "--format", "xml", "in", "--out", "x"},
  };
  for (const auto& args : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunContentTool(args, out, err), 2) << (args.empty() ? "" : args[0]);
    EXPECT_FALSE(err.str().empty());
  }
  for (const char* command : {"build", "levels", "solve", "check", "import", "report", "letters"}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunContentTool({command, "--help"}, out, err), 0) << command;
    // Help is a success, so it is looked for in the normal output and must name the command asked
    // about.
    EXPECT_NE(out.str().find(std::string("quorvel-content ") + command), std::string::npos);
  }
}

}  // namespace
}  // namespace tools
