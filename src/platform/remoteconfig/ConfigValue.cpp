/*
 * Strict conversions from a configuration value's text to a typed value. The whole text must
 * match, and anything else gives nullopt rather than a default, so the caller can tell a bad value
 * from a real false or 0.
 */
#include "platform/remoteconfig/ConfigValue.h"

#include <charconv>
#include <cmath>

#include "platform/json/Json.h"
#include "platform/text/Ascii.h"
#include "platform/text/FloatChars.h"

namespace platform::remoteconfig {

std::optional<bool> ParseBool(std::string_view text) {
  if (ascii::SameIgnoringCase(text, "true")) return true;
  if (ascii::SameIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // Requiring ptr to reach the end refuses "12x", and the error code refuses numbers beyond 64
  // bits.
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = FromChars(text.data(), end, value);
  // The finite check also refuses infinity and NaN.
  if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace platform::remoteconfig
