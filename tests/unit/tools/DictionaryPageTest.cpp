/*
 * Runs the page command end to end inside a temporary folder. SetUp writes a three-word vocabulary
 * and the page's sources under src, Run points the tool at them and at dist, and the tests read
 * back what arrived there. WordsOf turns the generated script back into JSON, so entries are
 * compared as data and not as text. The failure test damages the sources first and then checks
 * that an earlier output survives.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <sstream>

#include "ToolFixture.h"
#include "tools/ContentTool.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// A quote, a backslash and a closing script tag must survive the trip into a script file.
constexpr const char* kVocabulary =
    "cat\tگربه\tnoun\t1\tThe cat sleeps.\tگربه می‌خوابد.\n"
    "run\tدویدن\tverb\t2\t\t\n"
    "say\tگفتن\tverb\t1\tSay \"hi\" \\ </script>.\tبگو «سلام».\n";

// The object words.js assigns, read back as JSON: the script must be that and nothing more.
nlohmann::json WordsOf(const std::string& script) {
  const std::string head = "globalThis.dictionaryWords = ";
  const std::size_t start = script.find(head);
  // EXPECT and not ASSERT, because gtest's ASSERT macros can't be used in a function that returns
  // a value.
  EXPECT_NE(start, std::string::npos) << script.substr(0, 200);
  EXPECT_EQ(script.substr(script.size() - 3), "};\n");
  const std::size_t from = start + head.size();
  // Keeps the closing brace and drops the final ";" and newline. For an empty object the script is
  // 29 characters of head plus 4, so the length is 33 - 2 - 29 = 2, which is "{}".
  return nlohmann::json::parse(script.substr(from, script.size() - 2 - from));
}

class PageCommandTest : public ::testing::Test {
 protected:
  // May run more than once in a test: existing folders are accepted and the files are written
  // again.
  void SetUp() override {
    platform::WriteFileAtomically(folder_ / "v.tsv", kVocabulary);
    fs::create_directories(sources());
    platform::WriteFileAtomically(sources() / "index.html", "<!doctype html><p>page</p>\n");
    platform::WriteFileAtomically(sources() / "style.css", "body { color: #2b2150; }\n");
  }
  fs::path sources() const { return folder_.path() / "src"; }
  fs::path out() const { return folder_.path() / "dist"; }
  int Run(std::ostringstream& err) {
    std::ostringstream ignored;
    return RunContentTool({"page", "--vocabulary", folder_ / "v.tsv", "--sources",
                           sources().string(), "--out", out().string()},
                          ignored, err);
  }

  test::TempFolder folder_;
};

TEST_F(PageCommandTest, CopiesTheSourcesAndWritesEveryWordWithItsIpa) {
  std::ostringstream err;
  ASSERT_EQ(Run(err), 0) << err.str();
  EXPECT_EQ(platform::ReadFile(out() / "index.html"), "<!doctype html><p>page</p>\n");
  EXPECT_EQ(platform::ReadFile(out() / "style.css"), "body { color: #2b2150; }\n");

  const nlohmann::json words = WordsOf(platform::ReadFile(out() / "words.js"));
  ASSERT_EQ(words.size(), 3u);
  // Whole objects are compared, so an extra or missing key fails as well as a wrong value.
  EXPECT_EQ(words["cat"], (nlohmann::json{{"ipa", "kˈæt"},
                                          {"pos", "noun"},
                                          {"persian", "گربه"},
                                          {"example", "The cat sleeps."},
                                          {"example_fa", "گربه می‌خوابد."}}));
  // No example: the keys are left out rather than empty, so the page has nothing to hide.
  EXPECT_EQ(words["run"], (nlohmann::json{{"ipa", "ɹˈʌn"}, {"pos", "verb"}, {"persian", "دویدن"}}));
  EXPECT_EQ(words["say"]["persian"], "گفتن");
  EXPECT_EQ(words["say"]["example"], "Say \"hi\" \\ </script>.");
}

TEST_F(PageCommandTest, BadSourcesFailNamingTheFileAndLeaveTheOldPage) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    std::string message;
  } cases[] = {
      {"no sources folder", [](const fs::path& s) { fs::remove_all(s); },
       "src: the page's sources folder does not exist"},
      {"no index.html", [](const fs::path& s) { fs::remove(s / "index.html"); },
       "src/index.html: the page itself is missing"},
      {"a words.js of its own",
       [](const fs::path& s) { platform::WriteFileAtomically(s / "words.js", "var x;"); },
       "src/words.js: the tool writes words.js from the vocabulary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // SetUp rewrites its own files but removes nothing, so a file added by one case, such as
    // words.js, would stay for the next. Deleting the folder first gives each case the same start.
    fs::remove_all(sources());
    SetUp();
    fs::create_directories(out());
    platform::WriteFileAtomically(out() / "index.html", "old");
    c.spoil(sources());
    std::ostringstream err;
    EXPECT_EQ(Run(err), 1);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // The old page must be untouched and no words.js written, so the sources have to be checked
    // before the first write to the output folder.
    EXPECT_EQ(platform::ReadFile(out() / "index.html"), "old");
    EXPECT_FALSE(fs::exists(out() / "words.js"));
  }
}

}  // namespace
}  // namespace tools
