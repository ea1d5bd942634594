/*
 * Picks the telling line out of a run's captured output. The two error searches find a marker and
 * widen it to its whole line with LineAt, while LastMark walks the output line by line; each
 * returns a copy, or an empty string when nothing matches.
 */
#include "bot/RunLog.h"

namespace bot {

namespace {

// `at` must lie inside a line, not on its newline; the callers pass the start of a marker.
std::string_view LineAt(std::string_view text, std::size_t at) {
  const std::size_t before = text.rfind('\n', at);
  const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
  const std::size_t end = text.find('\n', at);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

std::string SanitizerReport(std::string_view err) {
  for (std::string_view marker : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                  "runtime error:", "WARNING: ThreadSanitizer"})
    if (const std::size_t at = err.find(marker); at != std::string_view::npos)
      return std::string(LineAt(err, at));
  return {};
}

std::string LastError(std::string_view err) {
  const std::size_t at = err.rfind("[error] ");
  return at == std::string_view::npos ? std::string() : std::string(LineAt(err, at));
}

std::string LastMark(std::string_view out) {
  std::string_view last;
  // Only whole lines count: a line cut by the kill was not confirmed.
  for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string_view::npos;
       start = end + 1) {
    const std::string_view line = out.substr(start, end - start);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    if (line.rfind("bot ", 0) == 0) last = line;
  }
  return std::string(last);
}

}  // namespace bot
