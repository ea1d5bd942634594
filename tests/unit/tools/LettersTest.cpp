/*
 * Writes the pictures for A to Z into a temporary folder, decodes each one again and measures its
 * pixels. FindInk gives the bounding box of everything not fully transparent, and the test uses it
 * to judge position, size and margins.
 */
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "tools/LetterPictures.h"

namespace tools {
namespace {

// Starts inside out, so the first inked pixel sets all four edges. A blank picture leaves x1 at
// -1, which the test catches.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

Ink FindInk(const platform::Bitmap& b) {
  Ink ink;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (b.Pixel(x, y)[3] > 0) {
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x);
        ink.y1 = std::max(ink.y1, y);
      }
  return ink;
}

TEST(LettersTest, EveryLetterIsCentredDarkInkOnTransparent) {
  platform::sdl::SdlContext sdl;
  test::TempFolder folder;
  WriteLetterPictures(folder.path());
  for (char c = 'A'; c <= 'Z'; ++c) {
    SCOPED_TRACE(std::string(1, c));
    const std::string name = std::string(1, c) + ".png";
    const platform::Bitmap b = platform::sdl::DecodeImage(platform::ReadFile(folder / name), name);
    ASSERT_EQ(b.width, 160);
    ASSERT_EQ(b.height, 160);
    EXPECT_EQ(b.Pixel(0, 0)[3], 0);
    EXPECT_EQ(b.Pixel(159, 159)[3], 0);
    const Ink ink = FindInk(b);
    ASSERT_GE(ink.x1, 0);
    // Centred to a pixel, big enough to read, inside the margins.
    EXPECT_NEAR(ink.x0 + ink.x1, 159, 2);
    // In 160 pixels, evenly placed ink has edges that add up to 159, for example 20 and 139.
    // Shifting it by one pixel changes the sum by 2, the tolerance here.
    EXPECT_NEAR(ink.y0 + ink.y1, 159, 2);
    EXPECT_GE(std::max(ink.x1 - ink.x0, ink.y1 - ink.y0), 90);
    EXPECT_GE(ink.x0, 8);
    EXPECT_GE(ink.y0, 8);
    // Solid strokes carry the ink colour #2B2150.
    bool solid = false;
    // Steps through four bytes per pixel and checks the first fully opaque one, passing over
    // partly transparent edges.
    for (std::size_t i = 0; i < b.pixels.size(); i += 4)
      if (b.pixels[i + 3] == 255) {
        solid = true;
        EXPECT_EQ(b.pixels[i], 0x2B);
        EXPECT_EQ(b.pixels[i + 1], 0x21);
        EXPECT_EQ(b.pixels[i + 2], 0x50);
        break;
      }
    EXPECT_TRUE(solid);
  }
}

}  // namespace
}  // namespace tools
