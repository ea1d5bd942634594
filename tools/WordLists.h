#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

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

// Words the game must never ask for, one lower-case word a line, '#' comments. ToolError
// naming the file and line for anything else.
std::set<std::string> ReadNeverAsk(const std::string& path);

}  // namespace tools
