/*
 * Decodes, encodes, repairs, counts and validates UTF-8. The byte rules live in DecodeOne; the
 * functions that read UTF-8 step through the input by the size it returns, so they agree on where
 * each ill-formed part ends. Append is the writing side, and no state is kept between calls.
 */
#include "platform/text/Utf8.h"

namespace platform {
namespace {

struct Step {
  char32_t code;
  std::size_t size;  // bytes consumed, always at least 1
  // Tells a decoding failure from a correctly encoded U+FFFD, which has the same code but is valid
  // input.
  bool valid;
};

// One code point or one maximal ill-formed subpart starting at bytes[at].
Step DecodeOne(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return {lead, 1, true};

  int needed = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    code = lead & 0x0F;
    if (lead == 0xE0) lo = 0xA0;  // overlong
    if (lead == 0xED) hi = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    code = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;  // overlong
    if (lead == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    // Continuation bytes, C0, C1 and F5 to FF cannot start a sequence.
    return {kReplacementChar, 1, false};
  }

  std::size_t size = 1;
  for (int i = 0; i < needed; ++i) {
    // Only accepted bytes count: a text ending in E2 82 gives one failure of size 2.
    if (at + size >= bytes.size()) return {kReplacementChar, size, false};
    const auto byte = static_cast<unsigned char>(bytes[at + size]);
    // The offending byte is left for the next call, so E2 41 decodes to U+FFFD and then "A".
    if (byte < lo || byte > hi) return {kReplacementChar, size, false};
    // The narrowed range applies to the second byte only.
    lo = 0x80;
    hi = 0xBF;
    // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
    code = (code << 6) | (byte & 0x3F);
    ++size;
  }
  return {code, size, true};
}

void Append(std::string& out, char32_t code) {
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacementChar;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::u32string Utf8Decode(std::string_view bytes) {
  std::u32string out;
  // A code point takes at least one byte, so this is enough for any input.
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const Step step = DecodeOne(bytes, at);
    out += step.code;
    at += step.size;
  }
  return out;
}

std::string Utf8Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t code : text) Append(out, code);
  return out;
}

std::string Utf8Sanitize(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const Step step = DecodeOne(bytes, at);
    // Valid sequences are copied unchanged; a failure writes three bytes, so the result can be
    // longer than the input.
    if (step.valid)
      out.append(bytes.substr(at, step.size));
    else
      Append(out, kReplacementChar);
    at += step.size;
  }
  return out;
}

std::size_t Utf8Length(std::string_view bytes) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < bytes.size(); ++count) at += DecodeOne(bytes, at).size;
  return count;
}

bool Utf8IsValid(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const Step step = DecodeOne(bytes, at);
    if (!step.valid) return false;
    at += step.size;
  }
  return true;
}

}  // namespace platform
