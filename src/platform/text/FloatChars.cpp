#include "platform/text/FloatChars.h"

#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace platform::portable {

namespace {

// strtod with from_chars' rules: the C locale (the only one the browser build has), no space,
// no '+', no hexadecimal (from_chars reads "0x1" as 0 and stops at the x).
template <typename T, typename Reader>
std::from_chars_result Parse(const char* first, const char* last, T& value, Reader read) {
  if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+')
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  if (text.size() > sign + 1 && text[sign] == '0' &&
      (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
    text.resize(sign + 1);
  errno = 0;
  char* end = nullptr;
  const T parsed = read(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // strtod flags subnormal results too; from_chars only what does not fit at all.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
    return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

// The fewest significant digits that read back as the same value.
template <typename T, typename Reader>
std::to_chars_result Shortest(char* first, char* last, T value, int maxDigits, Reader read) {
  char buffer[64];
  int size = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    size = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (read(buffer, nullptr) == value) break;
  }
  if (size < 0 || size > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buffer, static_cast<std::size_t>(size));
  return {first + size, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Parse(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Parse(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::to_chars_result ToChars(char* first, char* last, float value) {
  return Shortest(first, last, value, 9, [](const char* s, char** e) { return std::strtof(s, e); });
}

std::to_chars_result ToChars(char* first, char* last, double value) {
  return Shortest(first, last, value, 17,
                  [](const char* s, char** e) { return std::strtod(s, e); });
}

}  // namespace platform::portable
