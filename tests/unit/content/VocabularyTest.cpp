/*
 * Checks a tab-separated word list and reports faults with their line number in the file. Read()
 * splits the file into rows, and each test that uses it reads the file afresh. One test checks
 * columns, spelling, duplicates and orthography; another looks for the English word inside its
 * example. PersianProblem() judges both Persian columns, and the last test feeds it known good and
 * bad strings, so the orthography rules are themselves tested without the file.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/Utf8.h"

namespace {

// The vocabulary is hand-written; these are the rules every line must keep.
class Vocabulary : public ::testing::Test {
 protected:
  struct Entry {
    int line;
    std::vector<std::string> fields;
  };
  static std::vector<Entry> Read() {
    std::ifstream in(std::string(QW_SOURCE_DIR) + "/data/vocabulary.tsv");
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. A missing file is
    // reported here and yields no entries.
    EXPECT_TRUE(in) << "data/vocabulary.tsv is missing";
    std::vector<Entry> out;
    std::string text;
    // n counts blank and # lines too, so Entry::line matches the line number in the file.
    for (int n = 1; std::getline(in, text); ++n) {
      if (text.empty() || text[0] == '#') continue;
      Entry e{n, {}};
      std::size_t start = 0;
      for (std::size_t tab; (tab = text.find('\t', start)) != std::string::npos; start = tab + 1)
        e.fields.push_back(text.substr(start, tab - start));
      // What follows the last tab is a field too, even when empty: five tabs give six fields, so
      // blank example columns still pass the column count.
      e.fields.push_back(text.substr(start));
      out.push_back(std::move(e));
    }
    return out;
  }

  // Empty when the Persian text keeps the orthography; otherwise what is wrong.
  static std::string PersianProblem(const std::string& text, bool sentence) {
    if (text.empty()) return "empty";
    if (!platform::Utf8IsValid(text)) return "not UTF-8";
    if (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos)
      return "stray spaces";
    const std::u32string chars = platform::Utf8Decode(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const char32_t c = chars[i];
      // These letters and the kaf below lie inside the 0600-06FF range accepted further down, so
      // they have to be refused before it.
      if (c == U'\u064A' || c == U'\u0649') return "Arabic yeh (use \u06CC)";
      if (c == U'\u0643') return "Arabic kaf (use \u06A9)";
      if (c == U'\u200C') {
        if (i == 0 || i + 1 == chars.size()) return "half-space at an edge";
        // A doubled half-space is caught at its first one by the look ahead, so the character
        // before needs no such test.
        if (chars[i - 1] == U' ' || chars[i + 1] == U' ' || chars[i + 1] == U'\u200C')
          return "half-space beside a space";
        // The half-space, 200C, lies outside the accepted range and would be refused below without
        // this continue.
        continue;
      }
      // The Persian comma and question mark (060C, 061F) fall in this range, so they pass even
      // when sentence is false; the marks listed below need it true.
      const bool arabicScript = c >= 0x0600 && c <= 0x06FF;
      const bool punctuation = c == U' ' || (sentence && std::u32string_view(U".!:«»()-").find(c) !=
                                                             std::u32string_view::npos);
      if (!arabicScript && !punctuation) return "a character that is not Persian";
    }
    // "می رود" and "کتاب ها" want a half-space.
    // Byte-wise regex: the optional letter is a group, not a "?" on its last byte.
    static const std::regex looseMi("(^| )(ن)?می ");
    static const std::regex looseHa(" (ها|های|هایی)( |$|[.،؟!])");
    if (std::regex_search(text, looseMi)) return "\"می\" without a half-space";
    if (std::regex_search(text, looseHa)) return "\"ها\" without a half-space";
    return {};
  }
};

TEST_F(Vocabulary, EveryLineKeepsTheRules) {
  static const std::set<std::string> kPos = {
      "noun",        "verb",        "adjective",  "adverb",       "pronoun",
      "preposition", "conjunction", "determiner", "interjection", "number"};
  static const std::regex kWord("^[a-z]{2,8}$");
  std::set<std::string> seen;
  const auto entries = Read();
  ASSERT_GE(entries.size(), 3000u);
  int problems = 0;
  for (const Entry& e : entries) {
    auto fail = [&](const std::string& why) {
      // Counts every problem but prints the first 30, so a broken file does not flood the log.
      if (++problems <= 30) ADD_FAILURE() << "data/vocabulary.tsv:" << e.line << ": " << why;
    };
    if (e.fields.size() != 6) {
      fail("expected 6 columns, found " + std::to_string(e.fields.size()));
      continue;
    }
    // Names for the six columns, bound by reference; the size check above has to come first.
    const auto& [english, persian, pos, tier, example, exampleFa] =
        std::tie(e.fields[0], e.fields[1], e.fields[2], e.fields[3], e.fields[4], e.fields[5]);
    if (!std::regex_match(english, kWord)) fail("'" + english + "' is not 2 to 8 letters a-z");
    if (!seen.insert(english).second) fail("'" + english + "' appears twice");
    if (!kPos.count(pos)) fail("part of speech '" + pos + "'");
    if (tier.size() != 1 || tier[0] < '1' || tier[0] > '5') fail("tier '" + tier + "'");
    if (auto why = PersianProblem(persian, false); !why.empty())
      fail(english + ": meaning: " + why);
    if (example.empty() != exampleFa.empty()) fail(english + ": an example needs its translation");
    if (!exampleFa.empty())
      if (auto why = PersianProblem(exampleFa, true); !why.empty())
        fail(english + ": example: " + why);
  }
  EXPECT_TRUE(seen.count("hi") && seen.count("him")) << "the first level's words";
}

// Every dictionary page shows an example of the word in use, in both languages.
TEST_F(Vocabulary, EveryWordCarriesAnExampleThatUsesIt) {
  int problems = 0;
  for (const Entry& e : Read()) {
    if (e.fields.size() != 6) continue;  // reported by the column check
    const std::string& english = e.fields[0];
    std::string example = e.fields[4];
    for (char& c : example) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The word itself, not part of a longer one.
    const auto letter = [&](std::size_t at) { return example[at] >= 'a' && example[at] <= 'z'; };
    bool uses = false;
    // Tries later occurrences too, as the first may sit inside a longer word: for "he" in "she
    // he", position 1 fails because of the s, then position 4 passes.
    for (std::size_t at = example.find(english); !uses && at != std::string::npos;
         at = example.find(english, at + 1)) {
      const std::size_t end = at + english.size();
      uses = (at == 0 || !letter(at - 1)) && (end == example.size() || !letter(end));
    }
    std::string why;
    if (example.empty() || e.fields[5].empty())
      why = "no example and translation";
    else if (!uses)
      why = "the example does not use the word";
    if (!why.empty() && ++problems <= 30)
      ADD_FAILURE() << "data/vocabulary.tsv:" << e.line << ": " << english << ": " << why;
  }
  // Printing stops at 30, but this shows the full count.
  EXPECT_EQ(problems, 0);
}

TEST_F(Vocabulary, TheOrthographyCheckCatchesTheUsualSlips) {
  // The second text is a piece of the expected message; empty means the first must pass.
  const std::pair<const char*, const char*> cases[] = {
      {"\u06A9\u062A\u0627\u0628", ""},                             // کتاب
      {"\u0643\u062A\u0627\u0628", "Arabic kaf"},                   // كتاب
      {"\u0645\u06CC \u0631\u0648\u062F", "\"می\" without"},        // می رود
      {"\u0645\u06CC\u200C\u0631\u0648\u062F", ""},                 // می‌رود
      {"\u06A9\u062A\u0627\u0628 \u0647\u0627", "\"ها\" without"},  // کتاب ها
      {"book", "not Persian"},
      {" \u06A9\u062A\u0627\u0628", "stray spaces"},
  };
  for (const auto& [text, want] : cases) {
    const std::string got = PersianProblem(text, false);
    if (std::string(want).empty())
      EXPECT_EQ(got, "") << text;
    else
      EXPECT_NE(got.find(want), std::string::npos) << text << " -> " << got;
  }
}

}  // namespace
