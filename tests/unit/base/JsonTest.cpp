/*
 * Pins down how JSON text turns into records and back, which errors a bad text gives and what can
 * be kept of a broken one. The fixture records nest vectors, maps, an optional and an enum, and
 * QW_JSON_RECORD names the fields that Parse and Write go through. Writing is checked against
 * exact text and against the dump of the equivalent document, so the two output paths cannot drift
 * apart.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

// Read and written as its number, so Bonus is 2 in the text.
enum class Kind : std::uint8_t { Normal = 0, Bonus = 2 };

struct Word {
  std::string text;
  int score = 0;
  // Level's defaulted comparison needs this one for its vector of words.
  bool operator==(const Word&) const = default;
};
// The order given here is the order of the keys in the written text, which the tests compare
// exactly.
QW_JSON_RECORD(Word, text, score)

struct Level {
  std::string letters;
  std::vector<Word> words;
  // Sixteen bits wide, so 70000 is a valid JSON integer that still has to be refused for this
  // field.
  std::int16_t par = 3;
  std::int64_t seed = 0;
  // Not zero, so a test can tell a default that was kept from a field that was cleared.
  float speed = 1.5f;
  double ratio = 0.0;
  bool bonus = false;
  Kind kind = Kind::Normal;
  std::optional<std::string> hint;
  // A std::map iterates in key order, so "a" is written before "z" whatever the order of
  // insertion.
  std::map<std::string, int> counts;
  bool operator==(const Level&) const = default;
};
QW_JSON_RECORD(Level, letters, words, par, seed, speed, ratio, bonus, kind, hint, counts)

struct Pack {
  std::string name;
  std::vector<Level> levels;
  // std::vector<bool> hands out proxies instead of bool references, so it exercises element
  // handling that the other vectors do not.
  std::vector<bool> unlocked;
};
QW_JSON_RECORD(Pack, name, levels, unlocked)

}  // namespace fixture

namespace {

using platform::json::JsonError;
using platform::json::Parse;
using platform::json::Write;

TEST(JsonReadTest, MatchesNamesAnyCaseSkipsUnknownAndKeepsDefaults) {
  const auto level = Parse<fixture::Level>(
      R"({"LETTERS": "ktab", "Words": [{"TEXT": "kitab", "Score": 2}, {"text": "tab"}],
          "unknown": {"deep": [1, 2]}, "PAR": 5, "seed": 9007199254740993,
          "kInD": 2, "Hint": null, "ratio": 3})",
      "level.json");
  EXPECT_EQ(level.letters, "ktab");
  ASSERT_EQ(level.words.size(), 2u);
  EXPECT_EQ(level.words[0], (fixture::Word{"kitab", 2}));
  EXPECT_EQ(level.words[1], (fixture::Word{"tab", 0}));
  EXPECT_EQ(level.par, 5);
  // This is 2^53 + 1, which a double cannot hold; a reader that went through floating point would
  // return a neighbouring number.
  EXPECT_EQ(level.seed, 9007199254740993);
  EXPECT_EQ(level.kind, fixture::Kind::Bonus);
  // A whole number in the text is accepted for a floating-point field, although a fraction is
  // refused for an integer one.
  EXPECT_EQ(level.ratio, 3.0);
  EXPECT_EQ(level.speed, 1.5f);
  EXPECT_FALSE(level.bonus);
  EXPECT_FALSE(level.hint.has_value());

  // Keys that are absent leave the defaults, and Write puts them out as an empty string and an
  // empty array.
  const auto pack = Parse<fixture::Pack>(R"({"Unlocked": [true, false]})", "pack.json");
  EXPECT_EQ(pack.unlocked, (std::vector<bool>{true, false}));
  EXPECT_EQ(Write(pack), R"({"name":"","levels":[],"unlocked":[true,false]})");
}

TEST(JsonReadTest, ExactCaseWinsOverFoldedMatch) {
  // Keys sort as "TEXT" < "Text" < "text", so a first-match lookup would pick the wrong one.
  const auto word = Parse<fixture::Word>(R"({"TEXT": "x", "Text": "y", "text": "z"})", "w.json");
  EXPECT_EQ(word.text, "z");

  // Lookup in a document also ignores case. A missing name gives null, and so does asking a value
  // that is not an object, here the number 2.
  const auto doc = platform::json::ParseDocument(R"({"Score": 1, "other": 2})", "w.json");
  ASSERT_NE(platform::json::FindField(doc, "SCORE"), nullptr);
  EXPECT_EQ(*platform::json::FindField(doc, "SCORE"), 1);
  EXPECT_EQ(platform::json::FindField(doc, "scores"), nullptr);
  EXPECT_EQ(platform::json::FindField(doc["other"], "x"), nullptr);
}

TEST(JsonWriteTest, KeepsDeclaredOrderCompactAndRoundTrips) {
  fixture::Level level;
  level.letters = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";  // Persian, written as is
  level.words = {{"b", 1}};
  // Must come out as 0.1; widened to double first, it would print as 0.10000000149011612.
  level.speed = 0.1f;
  level.kind = fixture::Kind::Bonus;
  level.hint = "go";
  level.counts = {{"z", 1}, {"a", 2}};
  const std::string text = Write(level);
  EXPECT_EQ(text,
            "{\"letters\":\"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\",\"words\":[{\"text\":\"b\","
            "\"score\":1}],\"par\":3,\"seed\":0,\"speed\":0.1,\"ratio\":0.0,\"bonus\":false,"
            "\"kind\":2,\"hint\":\"go\",\"counts\":{\"a\":2,\"z\":1}}");
  EXPECT_EQ(Parse<fixture::Level>(text, "round trip"), level);
  EXPECT_EQ(Write(std::vector<fixture::Word>{{"a", 1}}), R"([{"text":"a","score":1}])");
}

// Written straight to text, a value reads as the document it would make does.
TEST(JsonWriteTest, WritesWhatTheDocumentWouldDump) {
  // Quotes, control characters, valid UTF-8 and broken UTF-8. The embedded zero byte needs the
  // explicit length 6, since the string would otherwise end at "nul".
  const std::vector<std::string> texts = {"",
                                          "plain",
                                          "a\"quote",
                                          "back\\slash",
                                          "tab\tand\nline",
                                          std::string("nul\0in", 6),
                                          "\x7F",
                                          "\x1F",
                                          "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",
                                          "a\xFF",
                                          "\xE2\x80"};
  fixture::Pack pack;
  pack.name = "pack \"one\"";
  pack.unlocked = {true, false};
  for (const std::string& text : texts) {
    fixture::Level level;
    level.letters = text;
    // The text also serves as a map key below, so escaping is checked for keys as well as values.
    // The lowest int is there because negating it to print its digits would overflow.
    level.words = {{text, -7}, {"w", std::numeric_limits<int>::min()}};
    level.par = -1;
    level.seed = std::numeric_limits<std::int64_t>::max();
    level.speed = 1.0f / 3.0f;
    // JSON has no NaN, so the level with the empty text checks that both paths put the same thing
    // in its place.
    level.ratio = text.empty() ? std::numeric_limits<double>::quiet_NaN() : 1e-300;
    level.bonus = !text.empty();
    level.kind = fixture::Kind::Bonus;
    // Only odd lengths get a hint: "plain" (5 bytes) has one and "" has none, so both states of
    // the optional are written.
    if (text.size() % 2) level.hint = text;
    level.counts = {{text, 1}, {"k", -2}};
    pack.levels.push_back(level);
    EXPECT_EQ(Write(level), platform::json::Dump(platform::json::ToValue(level))) << text;
  }
  EXPECT_EQ(Write(pack), platform::json::Dump(platform::json::ToValue(pack)));
}

TEST(JsonWriteTest, InvalidUtf8IsReplacedNotThrown) {
  // The stray byte FF becomes U+FFFD, whose UTF-8 form is EF BF BD.
  EXPECT_EQ(Write(fixture::Word{"a\xFF", 0}), "{\"text\":\"a\xEF\xBF\xBD\",\"score\":0}");
}

struct ErrorCase {
  const char* text;
  const char* message;
};

TEST(JsonErrorTest, NamesSourcePathAndProblem) {
  // Syntax errors and number overflow are found before any field is read, so they carry no field
  // path. In the first text, two spaces, the eight characters of "levels" in quotes and one more
  // space put the bracket at column 12, counting from 1. Paths use the declared names: "LEVELS" is
  // reported as levels[0].
  const ErrorCase cases[] = {
      {"{\n  \"name\": \"a\",\n  \"levels\" []\n}",
       "pack.json: line 3, column 12: syntax error while parsing object separator"},
      {"", "pack.json: line 1, column 1: syntax error"},
      {R"({"levels": [{"par": 1e400}]})", "pack.json: number overflow parsing '1e400'"},
      {R"({"levels": [{}, {}, {}, {"letters": 5}]})",
       "pack.json: levels[3].letters: expected a string, found number 5"},
      {R"({"LEVELS": [{"words": [{"score": "high"}]}]})",
       "pack.json: levels[0].words[0].score: expected an integer, found string \"high\""},
      {R"({"levels": [{"par": 70000}]})", "pack.json: levels[0].par: value 70000 is out of range"},
      {R"({"levels": [{"par": 2.5}]})",
       "pack.json: levels[0].par: expected an integer, found number 2.5"},
      {R"({"levels": [{"counts": {"a": true}}]})",
       "pack.json: levels[0].counts[\"a\"]: expected an integer, found boolean true"},
      {R"({"levels": {"0": {}}})", "pack.json: levels: expected an array, found object"},
      {R"([{"name": "a"}])", "pack.json: top level: expected an object, found array"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Parse<fixture::Pack>(c.text, "pack.json");
      ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
      // The expected message is only a beginning: the real one is cut to its length, so further
      // parser detail may follow.
      EXPECT_EQ(std::string(error.what()).substr(0, std::string(c.message).size()), c.message)
          << error.what();
    }
  }
}

TEST(JsonErrorTest, ReadingASubtreeKeepsItsPath) {
  const auto doc = platform::json::ParseDocument(R"({"w": {"text": 1}})", "words.json");
  EXPECT_THROW(
      {
        try {
          // The last argument is the path of the subtree, to which the failing field is appended:
          // "w" gives "w.text".
          platform::json::FromValue<fixture::Word>(doc["w"], "words.json", "w");
        } catch (const JsonError& error) {
          EXPECT_STREQ(error.what(), "words.json: w.text: expected a string, found number 1");
          // Thrown on so that EXPECT_THROW sees it; without that outer check, a read that raised
          // nothing would pass unnoticed.
          throw;
        }
      },
      JsonError);
}

TEST(JsonReadablePartTest, KeepsWhatWasCompleteBeforeTheTextWentWrong) {
  const struct {
    const char* text;
    const char* readable;
  } cases[] = {
      {R"({"a":true,"list":[{"w":1},{"w":2}]})", R"({"a":true,"list":[{"w":1},{"w":2}]})"},
      // Cut inside the second element: the first stays, the half one goes.
      {R"({"a":true,"list":[{"w":1},{"w":)", R"({"a":true,"list":[{"w":1}]})"},
      // Garbage in the middle is a cut too.
      {R"({"a":true,"list":[{"w":1},{"w"#2},{"w":3}]})", R"({"a":true,"list":[{"w":1}]})"},
      // A number at the cut may have lost digits.
      {R"({"a":true,"n":12)", R"({"a":true})"},
      {R"({"list":[1,2,3)", R"({"list":[1,2]})"},
      // Only a list directly below the top level keeps its complete part.
      {R"({"a":1,"o":{"list":[1,2)", R"({"a":1})"},
      {R"([{"w":1},{"w")", R"([{"w":1}])"},
      {"", "null"},
      {"%%%", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Text with nothing to keep gives a null document instead of an exception.
    EXPECT_EQ(platform::json::ReadablePart(c.text).dump(), c.readable);
  }
}

}  // namespace
