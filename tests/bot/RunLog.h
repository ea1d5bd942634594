#pragma once

#include <string>
#include <string_view>

namespace bot {

// The first sanitizer report in a run's standard error, or nothing.
std::string SanitizerReport(std::string_view err);
// The last "[error]" line of a run's standard error (a failed script step names its line).
std::string LastError(std::string_view err);
// The last line the bot echoed ("bot found 12 TEA"), or "" before the first.
std::string LastMark(std::string_view out);

}  // namespace bot
