/*
 * Turns line-based word lists on disk into lookup tables for English word tiers and for words that
 * must not be asked or shown. A file passes through ReadList, which reports failures as ToolError,
 * then ForEachLine hands over its lines to be filtered or checked. The dictionary lists drop lines
 * that do not fit, while the two hand-written lists throw at the first bad line. Persian entries
 * split into single words and phrases, which Hit later compares with a text cut up the same way.
 */
#include "tools/WordLists.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "platform/store/Files.h"
#include "platform/text/Utf8.h"
#include "tools/PersianText.h"
#include "tools/TextLines.h"
#include "tools/ToolError.h"

namespace tools {

namespace {

// The error_code overload returns false when the check itself fails, so an unreachable path is
// reported as missing instead of raising a filesystem exception. A FileError from the read is
// rethrown as ToolError, leaving callers one type to catch.
std::string ReadList(const std::filesystem::path& file, const std::string& missingHint) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    throw ToolError(file.string() + " is missing" + missingHint);
  try {
    return platform::ReadFile(file);
  } catch (const platform::FileError& e) {
    throw ToolError(e.what());
  }
}

// Compares ASCII ranges, so "don't", "café" and an empty string all fail.
bool LowerCaseWord(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word)
    if (c < 'a' || c > 'z') return false;
  return true;
}

}  // namespace

WordTiers WordTiers::Read(const std::filesystem::path& folder) {
  // The order matters: tiers are numbered by position, from 2 for the first list to 5 for the
  // last.
  static const std::pair<const char*, const char*> kLists[] = {
      {"american-english-small", "wamerican-small"},
      {"american-english", "wamerican"},
      {"american-english-large", "wamerican-large"},
      {"american-english-huge", "wamerican-huge"}};
  WordTiers tiers;
  int tier = 2;
  for (const auto& [file, package] : kLists) {
    const std::string text =
        ReadList(folder / file, std::string(" (the Debian package ") + package +
                                    " installs it; scripts/install-deps installs them all)");
    ForEachLine(text, [&](std::string_view line, int) {
      if (LowerCaseWord(line)) {
        // try_emplace leaves an existing entry alone, so a word found in the small list stays at
        // tier 2 even when a larger list repeats it.
        tiers.tiers_.try_emplace(std::string(line), tier);
        return;
      }
      // "café" counts for the folded headword "cafe"; "Émile" is a name.
      const bool ascii = std::all_of(line.begin(), line.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      // ASCII lines that reach this point are empty or hold something outside a-z, such as "Paris"
      // or "cat's". Dropping them also ensures that the decoded text below has a first letter to
      // test.
      if (ascii || !platform::Utf8IsValid(line)) return;
      const std::u32string letters = platform::Utf8Decode(line);
      if (u_isupper(static_cast<UChar32>(letters[0]))) return;
      if (std::string folded = FoldEnglish(line); !folded.empty())
        tiers.tiers_.try_emplace(std::move(folded), tier);
    });
    ++tier;
  }
  return tiers;
}

std::optional<int> WordTiers::Tier(const std::string& word) const {
  const auto it = tiers_.find(word);
  if (it == tiers_.end()) return std::nullopt;
  return it->second;
}

std::set<std::string> ReadNeverAsk(const std::string& path) {
  std::set<std::string> words;
  ForEachLine(ReadList(path, ""), [&](std::string_view raw, int number) {
    // Without a '#', find returns npos and substr keeps the whole line; "cat # pet" becomes "cat".
    // Comment-only lines end up empty and are skipped.
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) return;
    if (!LowerCaseWord(line))
      throw ToolError(path + ":" + std::to_string(number) + ": \"" + line +
                      "\" is not one lower-case word a-z");
    words.insert(line);
  });
  return words;
}

namespace {

constexpr std::string_view kHalfSpace = "\u200C";

// Runs of spaces yield no empty words: in "a  b" the second space gives end equal to start and is
// passed over. The results are copies, so they may outlive the text.
std::vector<std::string> SpaceSeparated(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

// Entries are sorted by their number of words, and blank ones are dropped. Orthography is not
// checked here; Read does that before calling.
PersianNeverAsk PersianNeverAsk::FromWords(const std::vector<std::string>& words) {
  PersianNeverAsk list;
  for (const std::string& line : words) {
    std::vector<std::string> parts = SpaceSeparated(line);
    if (parts.size() == 1)
      list.words_.insert(parts[0]);
    else if (parts.size() > 1)
      list.phrases_.push_back(std::move(parts));
  }
  return list;
}

PersianNeverAsk PersianNeverAsk::Read(const std::string& path) {
  std::vector<std::string> words;
  ForEachLine(ReadList(path, ""), [&](std::string_view raw, int number) {
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) return;
    if (const std::string problem = PersianProblem(line); !problem.empty())
      throw ToolError(path + ":" + std::to_string(number) + ": \"" + line + "\" " + problem);
    words.push_back(line);
  });
  return FromWords(words);
}

std::string PersianNeverAsk::Hit(std::string_view text) const {
  // Words are separated by spaces and by the punctuation a meaning may hold.
  std::string spaced;
  // Marks become spaces, so a phrase also matches across punctuation. The half-space is not among
  // them and stays inside its word, which the check of joined parts below relies on.
  for (char32_t c : platform::Utf8Decode(platform::Utf8Sanitize(text))) {
    const bool mark = std::u32string_view(U" ،؛؟«».!:()-").find(c) != std::u32string_view::npos;
    spaced += mark ? std::string(" ") : platform::Utf8Encode(std::u32string(1, c));
  }
  const std::vector<std::string> words = SpaceSeparated(spaced);
  for (const std::string& word : words) {
    if (words_.count(word)) return word;
    // Joined parts: the first and the last of a word written with half-spaces.
    const std::size_t first = word.find(kHalfSpace), last = word.rfind(kHalfSpace);
    if (first == std::string::npos) continue;
    // With one half-space, first equals last and both halves are tested; with two or more, the
    // middle pieces are not. The minimum of three is measured with Utf8Length, since Persian
    // letters take more than one byte.
    for (const std::string& part : {word.substr(0, first), word.substr(last + kHalfSpace.size())}) {
      if (platform::Utf8Length(part) >= 3 && words_.count(part)) return part;
    }
  }
  // Phrases are tried only after no single word has hit. The bound on i skips phrases longer than
  // the text: two words within three are tried at positions 0 and 1.
  for (const std::vector<std::string>& phrase : phrases_)
    for (std::size_t i = 0; i + phrase.size() <= words.size(); ++i)
      if (std::equal(phrase.begin(), phrase.end(),
                     words.begin() + static_cast<std::ptrdiff_t>(i))) {
        std::string joined;
        for (const std::string& w : phrase) joined += (joined.empty() ? "" : " ") + w;
        return joined;
      }
  return {};
}

}  // namespace tools
