#pragma once

#include <charconv>

namespace platform {

// std::from_chars and std::to_chars (shortest round trip) for floating point, which older
// standard libraries (the browser build's) lack for anything but integers. Same contract: no
// leading space or '+', the value untouched on error.
namespace portable {
// strtod with from_chars' rules, and the fewest `%g` digits that read back: what FromChars and
// ToChars are where the standard library has neither (built everywhere, so tests can hold
// them to the standard's).
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
}  // namespace portable

#if defined(__cpp_lib_to_chars)
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}
inline std::to_chars_result ToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
#else
using portable::FromChars;
using portable::ToChars;
#endif

}  // namespace platform
