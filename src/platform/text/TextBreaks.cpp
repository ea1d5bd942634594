/*
 * Decides where text may be cut, for line breaking and for short log previews. TextCuts hands the
 * code points to ICU as UTF-16, maps the grapheme boundaries it reports back to code point
 * indices, and grades them by the character after the cut or by the joining letters on both sides.
 * GraphemeStarts filters that result. TextPreview stands apart and works on raw UTF-8 bytes.
 */
#include "platform/text/TextBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <memory>
#include <stdexcept>

#include "platform/text/Utf8.h"

namespace platform {

namespace {

struct BreakCloser {
  void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

// A word ends before a space or a line break.
bool EndsWord(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\n' || c == U'\r';
}

int JoiningType(char32_t c) {
  return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_JOINING_TYPE);
}

// Forward means towards the next character in logical order. Arabic runs right to left, so a
// left-joining letter connects to what follows it.
bool JoinsForward(int type) {
  return type == U_JT_DUAL_JOINING || type == U_JT_LEFT_JOINING || type == U_JT_JOIN_CAUSING;
}

bool JoinsBackward(int type) {
  return type == U_JT_DUAL_JOINING || type == U_JT_RIGHT_JOINING || type == U_JT_JOIN_CAUSING;
}

}  // namespace

std::vector<Cut> TextCuts(std::u32string_view text) {
  const std::size_t n = text.size();
  std::vector<Cut> cuts(n + 1, Cut::None);
  cuts[0] = cuts[n] = Cut::Word;
  if (n < 2) return cuts;

  // ICU walks UTF-16; remember which code point each unit belongs to.
  std::u16string utf16;
  std::vector<std::size_t> codePointAt;
  utf16.reserve(n);
  codePointAt.reserve(n + 1);
  for (std::size_t i = 0; i < n; ++i) {
    // Bad values are swapped one for one, so indices still match `text`.
    const bool valid = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF);
    const char32_t c = valid ? text[i] : kReplacementChar;
    // U+1F600 at index 2 adds two units and two entries of 2, keeping codePointAt in step with
    // utf16.
    if (c > 0xFFFF) {
      utf16.push_back(static_cast<char16_t>(U16_LEAD(c)));
      codePointAt.push_back(i);
      utf16.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    } else {
      utf16.push_back(static_cast<char16_t>(c));
    }
    codePointAt.push_back(i);
  }
  // ICU also reports the offset past the last unit, which maps to n.
  codePointAt.push_back(n);

  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UBreakIterator, BreakCloser> graphemes(
      ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(utf16.data()),
                static_cast<int32_t>(utf16.size()), &status));
  if (U_FAILURE(status))
    throw std::runtime_error(std::string("ICU cannot segment text: ") + u_errorName(status));

  // The nearest letter on each side that takes part in joining (marks are transparent).
  std::vector<int> types(n);
  for (std::size_t i = 0; i < n; ++i) types[i] = JoiningType(text[i]);
  for (int32_t at = ubrk_next(graphemes.get()); at != UBRK_DONE; at = ubrk_next(graphemes.get())) {
    const std::size_t i = codePointAt[static_cast<std::size_t>(at)];
    if (i == 0 || i >= n) continue;
    if (EndsWord(text[i])) {
      cuts[i] = Cut::Word;
      continue;
    }
    // For beh, fatha, beh, the cut at 2 looks back over the fatha to the beh at 0. Both letters
    // are dual joining, so it is Joined.
    std::size_t before = i;
    while (before > 0 && types[before - 1] == U_JT_TRANSPARENT) --before;
    std::size_t after = i;
    while (after < n && types[after] == U_JT_TRANSPARENT) ++after;
    const bool joined =
        before > 0 && after < n && JoinsForward(types[before - 1]) && JoinsBackward(types[after]);
    cuts[i] = joined ? Cut::Joined : Cut::Letter;
  }
  return cuts;
}

std::vector<std::size_t> GraphemeStarts(std::u32string_view text) {
  const std::vector<Cut> cuts = TextCuts(text);
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (cuts[i] != Cut::None) starts.push_back(i);
  return starts;
}

std::string TextPreview(std::string_view utf8, std::size_t maxChars) {
  std::size_t end = 0, chars = 0;
  while (end < utf8.size() && chars < maxChars) {
    // Takes a lead byte with its continuation bytes (10xxxxxx), so the cut falls between
    // characters.
    ++end;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    ++chars;
  }
  if (end >= utf8.size()) return Utf8Sanitize(utf8);
  return Utf8Sanitize(utf8.substr(0, end)) + "… (" + std::to_string(utf8.size()) + " bytes)";
}

}  // namespace platform
