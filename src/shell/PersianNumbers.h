#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Numbers as Persian text shows them: Persian digits (۰-۹), no thousands separator, and the
// minus sign that Persian writing uses, with a left-to-right mark so the sign stays on the
// number's left inside a right-to-left line. Stored values and keys keep Latin digits; only what
// is drawn goes through here. English words, answer cells and letter tiles stay Latin.
namespace Persian {

inline constexpr std::string_view kMinus = "\u200E\u2212";

std::string Number(std::int64_t value);
// "{0}/{1}" with both numbers in Persian digits: "۳/۵".
std::string Counter(std::int64_t current, std::int64_t total);
// "part of whole" as a sentence reads it: «۱۳ از ۳۶۶۰».
std::string PartOf(std::int64_t part, std::int64_t whole);
// Every Latin digit of `text` as its Persian digit; everything else as it is.
std::string Digits(std::string_view text);
// A whole number written in Persian, Arabic-Indic or Latin digits, with an optional sign
// (the one `Number` writes, or a plain '-' or '+'); nothing for anything else.
std::optional<std::int64_t> ParseNumber(std::string_view text);

}  // namespace Persian

}  // namespace shell
