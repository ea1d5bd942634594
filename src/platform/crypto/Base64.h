#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Base64Error : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Standard alphabet with '=' padding.
std::string Base64Encode(std::string_view bytes);

// Whitespace is skipped; anything else off the alphabet, bad padding or a stray final
// character throws Base64Error saying where.
std::string Base64Decode(std::string_view text);

// The bytes of the longest well-formed start of `text`, for reading what is left of a damaged
// file: decoding stops at the first character off the alphabet, at padding or at the end, and
// a final incomplete byte is dropped. Never throws.
std::string Base64DecodeReadable(std::string_view text);

}  // namespace platform
