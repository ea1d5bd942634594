/*
 * Pins the SHA-1 digest and the Base64 codec to known answers, then tries the codec on the full
 * range of byte values and on broken text. Two decoders are held apart: Base64Decode throws on
 * malformed input, while Base64DecodeReadable returns the bytes that come before the damage.
 */
#include "platform/crypto/Base64.h"
#include "platform/crypto/Sha1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lengths matter. 56 bytes plus the marker byte and the 8-byte length make 65, one more than a
// block, so padding spills into a second one. A million bytes fill exactly 15625 blocks, so the
// padding gets a block of its own.
TEST(Sha1Test, MatchesPublishedVectors) {
  EXPECT_EQ(platform::ToHex(platform::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(platform::ToHex(platform::Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(
      platform::ToHex(platform::Sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
      "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  EXPECT_EQ(platform::ToHex(platform::Sha1(std::string(1000000, 'a'))),
            "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Base64Test, MatchesRfcVectorsBothWays) {
  // Lengths 0 to 6 run through each padding form, none, one and two signs, twice.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(platform::Base64Encode(plain), encoded);
    EXPECT_EQ(platform::Base64Decode(encoded), plain);
  }
}

TEST(Base64Test, RoundTripsEveryByteAndSkipsWhitespace) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  const std::string encoded = platform::Base64Encode(all);
  EXPECT_EQ(platform::Base64Decode(encoded), all);

  // 256 bytes encode to 344 characters. Breaking after every 76th gives four full lines and a last
  // one of 40, so line breaks also fall inside the data and not just around it.
  std::string wrapped;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    wrapped += encoded[i];
    if (i % 76 == 75) wrapped += "\r\n";
  }
  EXPECT_EQ(platform::Base64Decode(" " + wrapped + "\n"), all);
}

TEST(Base64Test, RejectsMalformedInput) {
  // Two cases are easy to overlook: "Zh==" and "Zm9=" have the right shape, but their last letter
  // carries set bits that belong to no byte. "Zg==" and "Zm8=" are the accepted forms.
  for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "Zg==Zm8=", "Z===", "Zh==", "Zm9=", "===="}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(platform::Base64Decode(bad), std::invalid_argument);
  }
  try {
    platform::Base64Decode("Zm9v*A==");
    FAIL() << "no error";
  } catch (const platform::Base64Error& error) {
    // The offset counts from zero: four good characters, then the bad one at index 4.
    EXPECT_STREQ(error.what(), "Base64: invalid character at offset 4");
  }
}

TEST(Base64Test, ReadableStartOfADamagedTextDecodesAsFarAsItIsWellFormed) {
  const struct {
    const char* text;
    const char* bytes;
  } cases[] = {
      {"Zm9vYmFy", "foobar"},        // whole
      {"Zm9vYmF", "fooba"},          // cut: the last whole byte stays
      {"Zm9vY", "foo"},              // six bits are not a byte
      {"Zm9v!YmFy", "foo"},          // stops at the damage
      {"Zm\n9v YmE=Zm9v", "fooba"},  // whitespace skipped, padding ends it
      {"", ""},
  };
  // In the cut case the last group has three characters, or 18 bits: two whole bytes come out and
  // the two spare bits are dropped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::Base64DecodeReadable(c.text), c.bytes);
  }
}

}  // namespace
