/*
 * Compares the text keys declared in the header with those named in the sources, by reading both
 * as plain text, and checks how Fill puts values into a text. The first test needs the source tree
 * at QW_SOURCE_DIR when it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "events/Texts.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string. For the header, the ASSERT_NE checks then
// stop the test.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Joined(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += name + " ";
  return out;
}

// The keys Texts.h declares against the keys the game's code names: a text nobody shows is
// dead weight for whoever translates the table.
TEST(Texts, EveryKeyOfTheTableIsUsedAndEveryUsedKeyIsInIt) {
  const fs::path src = fs::path(QW_SOURCE_DIR) / "src";
  const std::string header = Read(src / "events/Texts.h");
  const auto open = header.find("enum class Key {");
  const auto close = header.find("Count", open);
  ASSERT_NE(open, std::string::npos);
  ASSERT_NE(close, std::string::npos);
  std::string body = header.substr(open, close - open);
  // Comments go first, since a word before a comma in one would be taken for a key.
  body = std::regex_replace(body, std::regex("//[^\n]*"), "");
  std::set<std::string> declared;
  const std::regex name(R"((\w+),)");
  for (std::sregex_iterator m(body.begin(), body.end(), name), end; m != end; ++m)
    declared.insert((*m)[1]);
  // Guards against a pattern that no longer fits the header: with nothing declared, the check for
  // unused keys would pass without testing anything.
  ASSERT_GT(declared.size(), 100u);

  std::set<std::string> used;
  const std::regex use(R"(\bKey::(\w+))");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& file = entry.path();
    // Texts' own files are left out, because a key named there is not thereby shown by the game.
    if (file.parent_path() == src / "events" && file.stem() == "Texts") continue;
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    // Kept in a variable because the regex iterators point into the string.
    const std::string text = Read(file);
    // Another enum may be called Key too, so only files that mention this header count.
    if (text.find("events/Texts.h") == std::string::npos) continue;
    for (std::sregex_iterator m(text.begin(), text.end(), use), end; m != end; ++m)
      used.insert((*m)[1]);
  }

  std::set<std::string> unused, unknown;
  for (const std::string& key : declared)
    if (!used.count(key)) unused.insert(key);
  for (const std::string& key : used)
    if (!declared.count(key)) unknown.insert(key);
  EXPECT_TRUE(unused.empty()) << "keys no code uses: " << Joined(unused);
  EXPECT_TRUE(unknown.empty()) << "keys used but not declared: " << Joined(unknown);
}

TEST(Texts, FillPutsEachValueAtItsMark) {
  EXPECT_EQ(events::Texts::Fill(events::Texts::Key::PartOf, {"13", "3660"}), "13 از 3660");
  // A value short leaves its mark showing rather than dropping words.
  EXPECT_EQ(events::Texts::Fill(events::Texts::Key::PartOf, {"13"}), "13 از {1}");
  // Every mark of the table is one Fill knows: none is left when values are given.
  for (int key = 0; key < static_cast<int>(events::Texts::Key::Count); ++key) {
    // Three values are given, so a text with a mark beyond {2} would keep its braces and fail.
    const std::string text =
        events::Texts::Fill(static_cast<events::Texts::Key>(key), {"a", "b", "c"});
    EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << key << ": " << text;
  }
}

}  // namespace
