/*
 * Holds the portable float parser and printer to std::from_chars and std::to_chars, for both float
 * and double. Parsed results must match in error code, stop position and value bits. Printed text
 * may be laid out differently, but it must read back to the same value and carry no more
 * significant digits than the standard's.
 */
#include "platform/text/FloatChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The browser build parses and prints floating point through the portable forms; here they are
// held to the standard library's answers.
template <typename T>
void ExpectParsesAsStandard(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // Both start at 42 because std::from_chars leaves its output alone on failure; for "" the final
  // comparison then demands an untouched 42 from ours too.
  T ours = T(42), theirs = T(42);
  const auto a = platform::portable::FromChars(first, last, ours);
  const auto b = std::from_chars(first, last, theirs);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
  // NaNs may differ in their bits, so being NaN is enough. The rest compare by bytes, which tells
  // -0 from 0 where == would not.
  if (std::isnan(theirs))
    EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
  else
    EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0)
        << '"' << text << "\": " << ours << " vs " << theirs;
}

TEST(FloatChars, ParsesAsTheStandardLibraryDoes) {
  for (const char* text : {"0",       "-0",           "1.5",
                           "-2.25e3", ".5",           "5.",
                           "1e-5",    "3.4028235e38", "1e39",
                           "1e999",   "-1e999",       "123456789012345678901234567890",
                           "0.1",     "inf",          "-infinity",
                           "nan",     "1e",           "12abc",
                           "0x1A",    "-0x1",         "",
                           "-",       " 1",           "+1",
                           "e5",      "1.5e+10",      "2.2250738585072014e-308"}) {
    ExpectParsesAsStandard<float>(text);
    ExpectParsesAsStandard<double>(text);
  }
}

template <typename T>
void ExpectShortestRoundTrip(T value) {
  char ours[64], theirs[64];
  const auto a = platform::portable::ToChars(ours, ours + sizeof ours, value);
  const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
  ASSERT_EQ(a.ec, std::errc());
  const std::string text(ours, a.ptr), standard(theirs, b.ptr);
  T back = 0;
  // Read back with the standard parser, so that a mistake shared by the portable pair cannot
  // cancel out.
  std::from_chars(ours, a.ptr, back);
  EXPECT_EQ(back, value) << text;
  // No more significant digits than the standard's shortest form (which writes a large whole
  // number out in full where that is the shorter text).
  auto digits = [](const std::string& s) {
    // Reduces a number to its significant digits: "1e+20" and "100000000000000000000" both become
    // "1", and "0.1" becomes "01", then "1".
    std::string d;
    for (char c : s.substr(0, s.find('e')))
      if (c >= '0' && c <= '9') d += c;
    const auto nonzero = d.find_first_not_of('0');
    d = nonzero == std::string::npos ? "0" : d.substr(nonzero);
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    return d;
  };
  EXPECT_LE(digits(text).size(), digits(standard).size()) << text << " vs " << standard;
}

TEST(FloatChars, PrintsTheShortestTextThatReadsBack) {
  for (float v : {0.0f, 0.1f, 1.0f / 3.0f, -2.5f, 1e-7f, 123456789.0f, 3.4028235e38f, 1e20f,
                  std::numeric_limits<float>::denorm_min()})
    ExpectShortestRoundTrip(v);
  for (double v : {0.0, 0.1, 1.0 / 3.0, -2.5, 1e-300, 123456789.0, 1e22, 5e-324})
    ExpectShortestRoundTrip(v);

  // 0.125 cannot be written exactly in three characters, so the printer must report the lack of
  // room.
  char tiny[3];
  EXPECT_EQ(platform::portable::ToChars(tiny, tiny + sizeof tiny, 0.125).ec,
            std::errc::value_too_large);
}

}  // namespace
