/*
 * Runs a table of byte strings through decoding, length counting, repair and validation, so the
 * four are held to one answer for the same input. Each row gives the characters expected, with
 * U+FFFD standing once for each malformed stretch, and the other expectations are derived from
 * that string. A separate test covers encoding, where values that are not Unicode scalars become
 * U+FFFD too.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Utf8Decode;
using platform::Utf8Encode;

// The validity check below takes this character in an expected string as proof of malformed bytes,
// so no row may hold a correctly encoded U+FFFD.
constexpr char32_t R = U'\uFFFD';

// Takes unsigned values because a braced list of char would refuse constants above 0x7F as
// narrowing where char is signed.
std::string Bytes(std::initializer_list<unsigned> values) {
  std::string out;
  for (unsigned v : values) out += static_cast<char>(v);
  return out;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, ReplacesEachMaximalSubpartOnce) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(Utf8Decode(c.bytes), c.expected);
  // Each replacement counts as one character: StandardExample has 13 bytes but a length of 10.
  EXPECT_EQ(platform::Utf8Length(c.bytes), c.expected.size());
  // Repair must cut malformed input exactly where decoding does, or the two results would differ
  // in their number of replacements.
  const std::string clean = platform::Utf8Sanitize(c.bytes);
  EXPECT_EQ(clean, Utf8Encode(c.expected));
  EXPECT_TRUE(platform::Utf8IsValid(clean));
  EXPECT_EQ(platform::Utf8IsValid(c.bytes), c.expected.find(R) == std::u32string::npos);
}

// In StandardExample F1 80 80 begins a valid four-byte form, so its three bytes give one
// replacement, while the stray 80 BF gives two. In Overlongs 80 may not follow E0, so E0 80 BF
// gives three. EmbeddedNul passes its length because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    testing::Values(
        DecodeCase{"Empty", "", U""},
        DecodeCase{"EveryLength",
                   Bytes({0x61, 0xD8, 0xB3, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}),
                   U"a\u0633\u20AC\U0001F600"},
        DecodeCase{"Boundaries",
                   Bytes({0x7F, 0xC2, 0x80, 0xDF, 0xBF, 0xE0, 0xA0, 0x80, 0xEF, 0xBF, 0xBF, 0xF0,
                          0x90, 0x80, 0x80, 0xF4, 0x8F, 0xBF, 0xBF}),
                   U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
        DecodeCase{
            "StandardExample",
            Bytes({0x61, 0xF1, 0x80, 0x80, 0xE1, 0x80, 0xC2, 0x62, 0x80, 0x63, 0x80, 0xBF, 0x64}),
            {U'a', R, R, R, U'b', R, U'c', R, R, U'd'}},
        DecodeCase{"Overlongs",
                   Bytes({0xC0, 0xAF, 0xE0, 0x80, 0xBF, 0xF0, 0x81, 0x82, 0x41}),
                   {R, R, R, R, R, R, R, R, U'A'}},
        DecodeCase{"Surrogates",
                   Bytes({0xED, 0xA0, 0x80, 0xED, 0xBF, 0xBF, 0xED, 0xAF, 0x41}),
                   {R, R, R, R, R, R, R, R, U'A'}},
        DecodeCase{"PastMaximum",
                   Bytes({0xF4, 0x91, 0x92, 0x93, 0xFF, 0x41, 0x80, 0xBF, 0x42}),
                   {R, R, R, R, R, U'A', R, R, U'B'}},
        DecodeCase{"TruncatedPrefixes",
                   Bytes({0xE1, 0x80, 0xE2, 0xF0, 0x91, 0x92, 0xF1, 0xBF, 0x41}),
                   {R, R, R, R, U'A'}},
        DecodeCase{"TruncatedAtEnd", Bytes({0x41, 0xF0, 0x9F, 0x98}), {U'A', R}},
        DecodeCase{"InvalidLeads", Bytes({0xC1, 0xBF, 0xF5, 0x80, 0xFE, 0xFF}), {R, R, R, R, R, R}},
        DecodeCase{"EmbeddedNul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8EncodeTest, RoundTripsScalarsAndReplacesTheRest) {
  const std::u32string scalars =
      U"\u0000\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  EXPECT_EQ(Utf8Decode(Utf8Encode(scalars)), scalars);

  // Both ends of the surrogate range, the first value past U+10FFFF and the largest 32-bit value:
  // four inputs, so four replacements.
  const std::u32string bad = {0xD800, 0xDFFF, 0x110000, 0xFFFFFFFF};
  EXPECT_EQ(Utf8Encode(bad), Utf8Encode(std::u32string(4, R)));
}

}  // namespace
