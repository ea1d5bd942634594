#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Calls fn(line, number) for each line (1-based), without the newline or a trailing CR. A UTF-8
// byte order mark at the start is skipped.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(line, ++number);
  }
}

std::vector<std::string_view> SplitTabs(std::string_view line);
// Without leading and trailing blanks: spaces, tabs, CR, VT and FF.
std::string Trim(std::string_view text);

}  // namespace tools
