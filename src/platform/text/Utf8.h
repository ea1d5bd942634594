#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Each ill-formed part becomes one U+FFFD, splitting at the longest valid prefix the way the
// Unicode standard recommends, so every decoder in the game agrees on the count.
std::u32string Utf8Decode(std::string_view bytes);

// Surrogates and values past U+10FFFF are written as U+FFFD.
std::string Utf8Encode(std::u32string_view text);

// Turns arbitrary bytes (save files, user input) into valid UTF-8.
std::string Utf8Sanitize(std::string_view bytes);

// Code points that Utf8Decode would return, without building the string.
std::size_t Utf8Length(std::string_view bytes);

bool Utf8IsValid(std::string_view bytes);

}  // namespace platform
