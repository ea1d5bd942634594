#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace tools {

// How common an English word is: the size class of Debian's wamerican word lists that first
// holds it (american-english-small 2, american-english 3, -large 4, -huge 5). Only lower-case
// spellings count; a word the lists hold only capitalised is a name.
class WordTiers {
 public:
  static constexpr const char* kDefaultFolder = "/usr/share/dict";

  // ToolError naming the missing list and the package that installs it.
  static WordTiers Read(const std::filesystem::path& folder);

  std::optional<int> Tier(const std::string& word) const;

 private:
  std::unordered_map<std::string, int> tiers_;
};

// Persian words never to show as a meaning, one word or phrase a line in the vocabulary's
// orthography, '#' comments. A text hits the list when one of its words (space-separated) is a
// listed word, or, for listed words of three letters or more, begins or ends with one joined by
// a half-space; a listed phrase hits where its words stand in a row.
class PersianNeverAsk {
 public:
  // ToolError naming the file and line of anything not in Persian orthography.
  static PersianNeverAsk Read(const std::string& path);
  static PersianNeverAsk FromWords(const std::vector<std::string>& words);

  // The listed word or phrase `text` holds, or empty.
  std::string Hit(std::string_view text) const;
  bool empty() const { return words_.empty() && phrases_.empty(); }

 private:
  std::set<std::string, std::less<>> words_;
  std::vector<std::vector<std::string>> phrases_;
};

// Words the game must never ask for, one lower-case word a line, '#' comments. ToolError
// naming the file and line for anything else.
std::set<std::string> ReadNeverAsk(const std::string& path);

}  // namespace tools
