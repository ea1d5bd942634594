/*
 * Converts between bytes and Base64 text, leaving the bulk work to OpenSSL and the rules to this
 * code. The strict decoder filters and validates the whole text before OpenSSL sees it, while the
 * tolerant one does its own bit work and keeps what it got before the first bad character. Both
 * share one alphabet lookup and one idea of whitespace.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

[[noreturn]] void Fail(const std::string& problem) {
  throw Base64Error("Base64: " + problem);
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  if (bytes.empty()) return {};
  // OpenSSL takes and returns int lengths; this bound keeps the encoded length, four characters
  // per three bytes, within int.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 4 * 3))
    throw std::length_error("Base64: input too large");
  // Five bytes give (5 + 2) / 3 * 4 = 8 characters, plus one for the terminator that the resize
  // below cuts off.
  std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock writes a NUL
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

// OpenSSL's decoder is lax about padding and trailing bits, so the shape is checked here and
// OpenSSL only converts a text already known to be well formed.
std::string Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  std::size_t padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsSpace(c)) continue;
    if (c == '=') {
      ++padding;
    } else if (SextetOf(c) < 0) {
      Fail("invalid character at offset " + std::to_string(i));
    } else if (padding > 0) {
      Fail("data after '=' padding at offset " + std::to_string(i));
    }
    clean += c;
  }
  if (clean.empty()) return {};
  if (clean.size() % 4 != 0)
    Fail("length " + std::to_string(clean.size()) + " is not a multiple of 4 (truncated?)");
  // With at least four characters and at most two of them padding, the index of the last data
  // character below cannot wrap round.
  if (padding > 2) Fail("too much '=' padding");
  // Leftover bits under the padding must be zero, or two texts would decode to the same bytes.
  const int last = SextetOf(clean[clean.size() - padding - 1]);
  // One '=' leaves 2 unused bits in the last sextet, two leave 4. "QQ==" ends in Q = 16, low bits
  // 0000, and passes; "QR==" ends in 17 and is refused.
  if ((padding == 1 && (last & 0x03) != 0) || (padding == 2 && (last & 0x0F) != 0))
    Fail("non-zero bits before '=' padding");
  if (clean.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw std::length_error("Base64: input too large");

  std::string out(clean.size() / 4 * 3, '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(clean.data()),
                                      static_cast<int>(clean.size()));
  if (written < 0) Fail("malformed input");
  // OpenSSL counts padding as zero bytes: "QQ==" writes 3, and taking off 2 leaves the single real
  // byte.
  out.resize(static_cast<std::size_t>(written) - padding);
  return out;
}

std::string Base64DecodeReadable(std::string_view text) {
  std::string out;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char c : text) {
    if (IsSpace(c)) continue;
    const int sextet = SextetOf(c);
    if (sextet < 0) break;
    bits = (bits << 6) | static_cast<std::uint32_t>(sextet);
    held += 6;
    // "QUI" holds 6, then 12, then 10 bits: two bytes come out and the last 2 bits are dropped.
    // Bits already used stay above the held ones until they shift out, and the mask hides them.
    if (held >= 8) {
      held -= 8;
      out += static_cast<char>((bits >> held) & 0xFF);
    }
  }
  return out;
}

}  // namespace platform
