/*
 * Checks the way between file bytes and straight-alpha RGBA bitmaps: surface conversion, PNG
 * writing, decoding of PNG, JPEG and SVG, and the size read from a header before any pixels are
 * decoded. Inputs are built in the tests, so no picture files are needed; the JPEGs go through a
 * temporary file that is read back and removed. Input that cannot be decoded has to end in a
 * ResourceError whose text holds the name given to the decoder. The helpers further down patch
 * real encoded pictures so that their headers claim other sizes.
 */
#include "platform/sdl/ImageSize.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>

#include <fstream>
#include <iterator>
#include <string>

#include "SdlFixture.h"

namespace {

using platform::Bitmap;
using platform::ResourceError;
namespace sdl = platform::sdl;

using ImageTest = sdltest::SdlSuite<>;

// Rows follow each other without padding, so the pitch of the result is w * 4 bytes.
Bitmap Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  Bitmap bm{w, h, {}};
  for (int i = 0; i < w * h; ++i) bm.pixels.insert(bm.pixels.end(), {r, g, b, a});
  return bm;
}

TEST_F(ImageTest, SurfaceBytesComeOutAsRgbaWhateverTheSourceFormat) {
  // SDL_MapRGBA packs the same colour differently for each format, so a plain copy of the
  // surface's bytes could pass for one of them at most.
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888,
                        SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGBA8888}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, format);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 40));
    const Bitmap bm = sdl::SurfaceToBitmap(s);
    SDL_FreeSurface(s);
    ASSERT_EQ(bm.width, 3);
    ASSERT_EQ(bm.height, 2);
    const std::uint8_t* p = bm.Pixel(2, 1);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{10, 20, 30, 40}))
        << SDL_GetPixelFormatName(format);
  }
}

TEST_F(ImageTest, PngRoundTripKeepsStraightAlphaAndRowOrder) {
  Bitmap bm{3, 2, {}};
  // The fourth pixel has colour 10, 20, 30 under alpha 0: premultiplying anywhere on the way would
  // lose that colour for good.
  bm.pixels = {255, 0,  0,  255, 0,   255, 0,  128, 0,  0,  255, 1,
               10,  20, 30, 0,   200, 100, 50, 255, 90, 80, 70,  60};
  const std::string png = sdl::EncodePng(bm);
  ASSERT_EQ(png.substr(1, 3), "PNG");
  const Bitmap back = sdl::DecodeImage(png, "roundtrip.png");
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, bm.pixels);
}

TEST_F(ImageTest, SvgDecodesAtOwnSizeOrRequestedSize) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6">)"
                          R"(<rect width="8" height="6" fill="#3366cc"/></svg>)";
  const Bitmap own = sdl::DecodeImage(svg, "rect.svg");
  ASSERT_EQ(own.width, 8);
  ASSERT_EQ(own.height, 6);
  const std::uint8_t* p = own.Pixel(4, 3);
  EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{0x33, 0x66, 0xcc, 255}));

  const Bitmap big = sdl::DecodeImage(svg, "rect.svg", 32, 24);
  EXPECT_EQ(big.width, 32);
  EXPECT_EQ(big.height, 24);
  EXPECT_EQ(big.Pixel(31, 23)[2], 0xcc);
}

TEST_F(ImageTest, JpegDecodesOpaque) {
  const Bitmap grey = Solid(16, 16, 120, 120, 120, 255);
  // The surface borrows grey's pixels, so grey must outlive it; 64 is the pitch, 16 pixels of 4
  // bytes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(grey.pixels.data()),
                                                      16, 16, 32, 64, SDL_PIXELFORMAT_RGBA32);
  const std::string path =
      ::testing::TempDir() + "qw_sdl_grey-" + std::to_string(::getpid()) + ".jpg";
  ASSERT_EQ(IMG_SaveJPG(s, path.c_str(), 90), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(path);
  const Bitmap bm = sdl::DecodeImage(bytes, "grey.jpg");
  ASSERT_EQ(bm.width, 16);
  // JPEG is lossy, hence the tolerance, and has no alpha channel, so the decoder has to fill in
  // 255.
  EXPECT_NEAR(bm.Pixel(8, 8)[0], 120, 3);
  EXPECT_EQ(bm.Pixel(8, 8)[3], 255);
}

TEST_F(ImageTest, BadBytesNameTheResource) {
  const std::string png = sdl::EncodePng(Solid(4, 4, 1, 2, 3, 4));
  // The first 40 bytes of a PNG hold the 8-byte signature and the whole 25-byte header chunk, so
  // the last case has a good header and lacks the data after it.
  const std::pair<std::string, const char*> cases[] = {
      {"", "Image/empty"},
      {"definitely not a picture", "Image/text"},
      {png.substr(0, 40), "Image/truncated"},
  };
  for (const auto& [bytes, name] : cases) {
    try {
      sdl::DecodeImage(bytes, name);
      ADD_FAILURE() << name << " decoded";
    } catch (const ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
}

std::string JpegBytes(int w, int h) {
  const Bitmap grey = Solid(w, h, 120, 120, 120, 255);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(grey.pixels.data()),
                                                      w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  // A file of this process's own: the tests of this file run side by side in other processes.
  static int made = 0;
  const std::string path = ::testing::TempDir() + "qw_sdl_size_" + std::to_string(::getpid()) +
                           "_" + std::to_string(++made) + ".jpg";
  // ASSERT_EQ would not compile here, as it returns void from a function that returns a string.
  EXPECT_EQ(IMG_SaveJPG(s, path.c_str(), 90), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  std::string bytes;
  {
    // The inner block closes the stream before the file is removed.
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::remove(path.c_str());
  return bytes;
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    // The bracket 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is mixed in just for set bits, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Overwrites bytes in place, most significant first; the range must already exist in the string.
// With width 2, 60000 (0xEA60) is written as EA, then 60.
void PutBe(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i)
    bytes[at + i] = static_cast<char>(value >> (8 * (width - 1 - i)) & 0xFF);
}

// A real PNG whose header, checksum and all, claims another size.
std::string PngClaiming(std::uint32_t w, std::uint32_t h) {
  std::string png = sdl::EncodePng(Solid(4, 4, 1, 2, 3, 255));
  // Width starts at 16, after the 8-byte signature, 4 bytes of chunk length and 4 of chunk type;
  // height follows at 20.
  PutBe(png, 16, w, 4);
  PutBe(png, 20, h, 4);
  // The checksum covers the chunk type and its 13 data bytes, 12 to 28, and is stored at 29. It
  // has to be computed after both sizes are written.
  PutBe(png, 29, Crc32(std::string_view(png).substr(12, 17)), 4);
  return png;
}

// The comment before the root holds a decoy tag: a reader that took the first "<svg" would report
// a width of 1.
std::string Svg(const std::string& attributes) {
  return "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\"> in a comment is not the root -->\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" " +
         attributes + "><rect width=\"8\" height=\"6\" fill=\"#3366cc\"/></svg>";
}

TEST_F(ImageTest, TheHeaderTellsThePictureSizeBeforeDecoding) {
  struct Case {
    std::string bytes;
    std::int64_t width, height;
    const char* problem;  // empty when the size is known
  };
  // Lengths count 96 pixels to the inch: 2in is 192, 72pt is 96, and 10mm is 37.8, which comes out
  // as 38. A percentage gives no size of its own, so that width comes from the viewBox while the
  // height keeps its 10mm. The PNG cut at 20 bytes ends between its width and its height.
  const Case cases[] = {
      {sdl::EncodePng(Solid(3, 2, 0, 0, 0, 0)), 3, 2, ""},
      {JpegBytes(24, 10), 24, 10, ""},
      {Svg(R"(width="8" height="6")"), 8, 6, ""},
      {Svg(R"(width="2in" height='72pt')"), 192, 96, ""},
      {Svg(R"(viewBox="0 0 40,30.5")"), 40, 31, ""},
      {Svg(R"(width="100%" height="10mm" viewBox="-5 -5 40 30")"), 40, 38, ""},
      {Svg(R"(width="5em" height="6")"), 0, 0, "no width and height"},
      {Svg(R"(id="x>y" width="8" height="6")"), 8, 6, ""},
      {sdl::EncodePng(Solid(3, 2, 0, 0, 0, 0)).substr(0, 20), 0, 0, "PNG header is cut short"},
      {JpegBytes(24, 10).substr(0, 4), 0, 0, "no frame header"},
      {"BM not a bitmap we take", 0, 0, "not a PNG, JPEG or SVG picture"},
  };
  for (const Case& c : cases) {
    const sdl::ImageSize size = sdl::ReadImageSize(c.bytes);
    const std::string what = c.bytes.substr(0, 120);
    if (*c.problem) {
      EXPECT_NE(size.problem.find(c.problem), std::string::npos) << what << ": " << size.problem;
      continue;
    }
    EXPECT_TRUE(size.known()) << what << ": " << size.problem;
    EXPECT_EQ(size.width, c.width) << what;
    EXPECT_EQ(size.height, c.height) << what;
  }
  // 4096 x 4096 pixels pass and one more column does not, while a side may reach 16384 even though
  // 16385 x 1 is a tiny picture: area and side are limited separately.
  const std::pair<std::int64_t, std::int64_t> allowed[] = {{4096, 4096}, {16384, 1}, {1, 1}};
  for (const auto& [w, h] : allowed) EXPECT_EQ(sdl::CheckImageSize(w, h), "") << w << "x" << h;
  // The last pair multiplies to 2^80, which wraps to 0 in 64 bits, so the sides cannot be judged
  // by their product alone.
  const std::pair<std::int64_t, std::int64_t> refused[] = {
      {4097, 4096}, {16385, 1}, {0, 5}, {60000, 60000}, {1LL << 40, 1LL << 40}};
  for (const auto& [w, h] : refused) EXPECT_NE(sdl::CheckImageSize(w, h), "") << w << "x" << h;
}

// Decoding these would allocate 14 GB for pixels the files do not have.
TEST_F(ImageTest, PicturesClaimingTooManyPixelsAreRefusedUndecoded) {
  std::string jpeg = JpegBytes(16, 16);
  const std::size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  // After the two marker bytes come a 2-byte length and a 1-byte precision, so height is at +5 and
  // width at +7. A JPEG header has no checksum to renew.
  PutBe(jpeg, frame + 5, 60000, 2);
  PutBe(jpeg, frame + 7, 60000, 2);
  const std::pair<std::string, const char*> cases[] = {
      {PngClaiming(60000, 60000), "Image/huge.png"},
      {jpeg, "Image/huge.jpg"},
      {Svg(R"(width="60000" height="60000")"), "Image/huge.svg"},
  };
  for (const auto& [bytes, name] : cases) {
    try {
      sdl::DecodeImage(bytes, name);
      ADD_FAILURE() << name << " decoded";
    } catch (const ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("claims 60000x60000 pixels"), std::string::npos)
          << e.what();
    }
  }
  // The size asked of an SVG counts, not the one it states.
  EXPECT_THROW(sdl::DecodeImage(Svg(R"(width="8" height="6")"), "rect.svg", 60000, 60000),
               ResourceError);
  // A height of 0 follows from the proportions: 64 * 45000 / 60000 = 48.
  const Bitmap small = sdl::DecodeImage(Svg(R"(viewBox="0 0 60000 45000")"), "big.svg", 64, 0);
  EXPECT_EQ(small.width, 64);
  EXPECT_EQ(small.height, 48);
  // A header that claims a small size decodes as before.
  EXPECT_EQ(sdl::DecodeImage(PngClaiming(4, 4), "Image/A").width, 4);
}

TEST_F(ImageTest, SavedPngReadsBackAsTheSameBitmap) {
  sdl::SdlTextRasterizer text;
  platform::TextStyle style;
  style.size = 48;
  Bitmap sample = text.Render(
      "سلام 123 HI\nمی‌خواهم ۱۲۳ بخوانم\nLevel 5: سطح (آسان)", style);
  ASSERT_FALSE(sample.empty());
  // Dark ink on white, so any viewer shows it.
  for (std::size_t i = 0; i < sample.pixels.size(); i += 4) {
    // Glyphs are white with their coverage in alpha, so alpha 255 becomes black and 0 becomes
    // white. Alpha must be read before it is set to 255 below.
    const auto ink = static_cast<std::uint8_t>(255 - sample.pixels[i + 3]);
    sample.pixels[i] = sample.pixels[i + 1] = sample.pixels[i + 2] = ink;
    sample.pixels[i + 3] = 255;
  }
  const std::string path =
      ::testing::TempDir() + "quorvel-persian-sample-" + std::to_string(::getpid()) + ".png";
  sdl::SavePng(sample, path);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(path);
  const Bitmap back = sdl::DecodeImage(bytes, path);
  EXPECT_EQ(back.width, sample.width);
  EXPECT_EQ(back.pixels, sample.pixels);

  // A file that cannot be opened has to be reported, not dropped silently.
  EXPECT_THROW(sdl::SavePng(sample, "/nonexistent-dir/x.png"), std::runtime_error);
}

}  // namespace
