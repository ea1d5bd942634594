/*
 * Turns integers into Persian-digit text and back. Number writes the digits and Counter and PartOf
 * build on it, Digits converts Latin digits inside longer text, and ParseNumber reads back what
 * Number writes. The work is done on UTF-8 bytes, where a Persian or Arabic-Indic digit takes two.
 */
#include "shell/PersianNumbers.h"

#include <limits>

#include "events/Texts.h"

namespace shell {

namespace Persian {

namespace {

// U+06F0..U+06F9 in UTF-8: 0xDB 0xB0..0xB9.
constexpr unsigned char kPersianLead = 0xDB, kPersianZero = 0xB0;
// U+0660..U+0669: 0xD9 0xA0..0xA9.
constexpr unsigned char kArabicLead = 0xD9, kArabicZero = 0xA0;

// `digit` must be 0 to 9, as it is added to the second byte: 7 gives 0xDB 0xB7.
void AppendDigit(std::string& out, int digit) {
  out.push_back(static_cast<char>(kPersianLead));
  out.push_back(static_cast<char>(kPersianZero + digit));
}

// Leaves `text` untouched when the prefix is absent, so ParseNumber can try one sign after
// another.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The next digit of any of the three scripts, taken off the front of `text`.
std::optional<int> TakeDigit(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  // Unsigned, because a plain char may be signed and a lead byte would then compare as negative.
  const auto first = static_cast<unsigned char>(text[0]);
  if (first >= '0' && first <= '9') {
    text.remove_prefix(1);
    return first - '0';
  }
  // A Persian or Arabic-Indic digit needs both bytes, so a lone trailing byte is no digit.
  if (text.size() < 2) return std::nullopt;
  const auto second = static_cast<unsigned char>(text[1]);
  for (const auto& [lead, zero] :
       {std::pair{kPersianLead, kPersianZero}, std::pair{kArabicLead, kArabicZero}}) {
    if (first == lead && second >= zero && second <= zero + 9) {
      text.remove_prefix(2);
      return second - zero;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string Number(std::int64_t value) {
  std::string out;
  // Through the unsigned magnitude, so the smallest value has one too.
  std::uint64_t magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) {
    out = kMinus;
    // Unsigned wrap-around negates: -5 was cast to 2^64 - 5, and 0 minus that is 5.
    magnitude = 0 - magnitude;
  }
  // Twenty digits fit any 64-bit magnitude. They are stored lowest first, so 305 is held as 5, 0,
  // 3 and read back from the end; the do-while gives zero its one digit.
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>(magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  while (count) AppendDigit(out, digits[--count]);
  return out;
}

std::string Counter(std::int64_t current, std::int64_t total) {
  return Number(current) + "/" + Number(total);
}

std::string PartOf(std::int64_t part, std::int64_t whole) {
  return events::Texts::Fill(events::Texts::Key::PartOf, {Number(part), Number(whole)});
}

std::string Digits(std::string_view text) {
  std::string out;
  // Room for the worst case, where each byte is a digit and grows to two.
  out.reserve(text.size() * 2);
  // Bytes of multi-byte UTF-8 characters lie outside '0' to '9', so they are copied whole.
  for (const char c : text) {
    if (c >= '0' && c <= '9')
      AppendDigit(out, c - '0');
    else
      out.push_back(c);
  }
  return out;
}

std::optional<std::int64_t> ParseNumber(std::string_view text) {
  bool negative = false;
  if (Consume(text, kMinus) || Consume(text, "\u2212") || Consume(text, "-"))
    negative = true;
  else
    Consume(text, "+");
  if (text.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  // The negative side reaches one further, to 9223372036854775808.
  const std::uint64_t limit = negative ? std::uint64_t{std::numeric_limits<std::int64_t>::max()} + 1
                                       : std::numeric_limits<std::int64_t>::max();
  while (!text.empty()) {
    const std::optional<int> digit = TakeDigit(text);
    // Tests before multiplying, so the magnitude cannot overflow: after 922337203685477580 a 7
    // still fits the positive limit, while an 8 makes the quotient one smaller and is refused.
    if (!digit || magnitude > (limit - *digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + *digit;
  }
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace Persian

}  // namespace shell
