#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How well a line may end before a character, from worst to best.
enum class Cut : std::uint8_t {
  None,    // inside a grapheme (a letter and its marks, an emoji sequence)
  Joined,  // between two letters that join: cutting changes both shapes
  Letter,  // between graphemes that don't join (Latin letters, after a Persian "ا" or a ZWNJ)
  Word,    // before a space or a line break
};

// One entry per position 0..size of `text`: the cut before text[i]. Position 0 and the end are
// Word. Graphemes follow the Unicode segmentation rules, joining the Arabic joining types.
std::vector<Cut> TextCuts(std::u32string_view text);

// Where each grapheme of `text` starts, in logical order (empty for an empty text).
std::vector<std::size_t> GraphemeStarts(std::u32string_view text);

// The start of the log: at most `maxChars` code points, then "…" and the full size, so a line
// of the log never carries a whole label.
std::string TextPreview(std::string_view utf8, std::size_t maxChars = 40);

}  // namespace platform
