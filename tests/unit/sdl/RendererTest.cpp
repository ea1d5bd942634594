/*
 * Draws quads through the SDL renderer into an offscreen target, reads the frame back and compares
 * single pixels with the colours expected there. A test creates its textures, fills a draw list,
 * renders it and only then reads the pixels, since the frame holds nothing of the list before
 * that. The textures are made of flat coloured quadrants and probed away from the borders between
 * them, so exact colours can be asked for whatever the filtering. Fitting the viewport into a
 * window and refusing malformed bitmaps are checked without drawing.
 */
#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SdlFixture.h"

namespace {

using platform::Bitmap;
using platform::ClipRect;
using platform::Color;
using platform::DrawList;
using platform::Vec2;
using platform::Vertex;
using platform::sdl::SdlRenderer;

using RendererTest = sdltest::SdlSuite<>;

// The corners run clockwise from the top left and form the triangles 0-1-2 and 0-2-3, with the
// whole texture stretched over the quad. Texture 0 stands for no texture, which leaves the plain
// vertex colour. Without a clip the quad may cover any part of the target.
void AddQuad(DrawList& list, platform::TextureId texture, float x0, float y0, float x1, float y1,
             Color color, std::optional<ClipRect> clip = std::nullopt) {
  list.AddMesh(texture, clip,
               {{{x0, y0}, color, {0, 0}},
                {{x1, y0}, color, {1, 0}},
                {{x1, y1}, color, {1, 1}},
                {{x0, y1}, color, {0, 1}}},
               {0, 1, 2, 0, 2, 3});
}

// Widened to int so that a pixel compares directly with a vector of int literals.
std::vector<int> At(const Bitmap& bm, int x, int y) {
  const std::uint8_t* p = bm.Pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// Four 4x4 quadrants, so filtering can't blur the centre of any of them.
Bitmap Quadrants() {
  Bitmap bm{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      std::uint8_t* p = bm.Pixel(x, y);
      const bool right = x >= 4, bottom = y >= 4;
      // Red is on at the top left, green at the top right, blue at the bottom left and all three
      // at the bottom right, so a picture flipped or turned changes what the probes see.
      p[0] = !right && !bottom ? 255 : right && bottom ? 255 : 0;
      p[1] = right && !bottom ? 255 : right && bottom ? 255 : 0;
      p[2] = !right && bottom ? 255 : right && bottom ? 255 : 0;
      p[3] = 255;
    }
  return bm;
}

TEST_F(RendererTest, DrawsColouredAndTexturedQuads) {
  auto renderer = SdlRenderer::Offscreen(90, 160);
  EXPECT_EQ(renderer->ViewportSize(), Vec2(90, 160));
  const platform::TextureId texture = renderer->CreateTexture(Quadrants());
  Bitmap halfBlue{1, 1, {0, 0, 255, 128}};
  const platform::TextureId translucent = renderer->CreateTexture(halfBlue);

  DrawList list;
  AddQuad(list, 0, 10, 10, 40, 40, Color{1, 0, 0, 1});
  AddQuad(list, texture, 50, 50, 90, 90, Color{1, 1, 1, 1});
  AddQuad(list, texture, 0, 100, 40, 140, Color{0, 1, 0, 1});  // tinted green
  AddQuad(list, translucent, 50, 100, 90, 140, Color{1, 1, 1, 1});
  renderer->Render(list, Color::Hex(0x000000));
  const Bitmap frame = renderer->ReadPixels();
  ASSERT_EQ(frame.width, 90);
  ASSERT_EQ(frame.height, 160);

  EXPECT_EQ(At(frame, 20, 20), (std::vector<int>{255, 0, 0, 255}));
  // This point lies in the gap between the first quad, which ends at 40, and the second, which
  // starts at 50, so the clear colour must show.
  EXPECT_EQ(At(frame, 45, 45), (std::vector<int>{0, 0, 0, 255}));
  EXPECT_EQ(At(frame, 58, 58), (std::vector<int>{255, 0, 0, 255}));  // top-left quadrant
  EXPECT_EQ(At(frame, 82, 58), (std::vector<int>{0, 255, 0, 255}));  // top-right
  EXPECT_EQ(At(frame, 58, 82), (std::vector<int>{0, 0, 255, 255}));  // bottom-left
  EXPECT_EQ(At(frame, 82, 82), (std::vector<int>{255, 255, 255, 255}));
  // The quad spans 0 to 40 and 100 to 140, so this is its bottom right quadrant; white times the
  // vertex colour 0, 1, 0 is green.
  EXPECT_EQ(At(frame, 30, 130), (std::vector<int>{0, 255, 0, 255}));  // white quadrant, tinted
  const std::vector<int> blended = At(frame, 70, 120);
  // Blue 255 at alpha 128 over black gives 255 * 128 / 255 = 128; the tolerance is for rounding in
  // the blend.
  EXPECT_NEAR(blended[2], 128, 2);
  EXPECT_EQ(blended[0], 0);
  renderer->DestroyTexture(texture);
  renderer->DestroyTexture(translucent);
}

TEST_F(RendererTest, ClipRectLimitsDrawing) {
  auto renderer = SdlRenderer::Offscreen(60, 60);
  DrawList list;
  // The clip covers columns 10 to 39 and rows 20 to 34. The probes below sit on both sides of its
  // edges, so a clip shifted or resized by one pixel is caught.
  AddQuad(list, 0, 0, 0, 60, 60, Color{0, 1, 0, 1}, ClipRect{10, 20, 30, 15});
  // A clip of zero size is not the same as no clip: treating it as none would paint the right of
  // the frame red.
  AddQuad(list, 0, 0, 50, 60, 60, Color{1, 0, 0, 1}, ClipRect{0, 0, 0, 0});
  renderer->Render(list, Color::Hex(0x202020));
  const Bitmap frame = renderer->ReadPixels();
  const std::vector<int> green{0, 255, 0, 255}, clear{0x20, 0x20, 0x20, 255};
  EXPECT_EQ(At(frame, 10, 20), green);
  EXPECT_EQ(At(frame, 39, 34), green);
  EXPECT_EQ(At(frame, 9, 25), clear);
  EXPECT_EQ(At(frame, 40, 25), clear);
  EXPECT_EQ(At(frame, 20, 19), clear);
  EXPECT_EQ(At(frame, 20, 35), clear);
  EXPECT_EQ(At(frame, 5, 55), clear);  // an empty clip draws nothing
}

TEST_F(RendererTest, ViewportIsTheLargestCentredNineBySixteen) {
  // The bars are split evenly: a square of 800 holds a width of 800 * 9 / 16 = 450 and leaves 350,
  // so x is 175. At 1080 high the width 607.5 becomes 608, and x is (1920 - 608) / 2 = 656. With
  // one spare column, as for 901, it falls on the right. An output of 0 x 0 gives an empty rect.
  const std::pair<std::pair<int, int>, ClipRect> cases[] = {
      {{450, 800}, {0, 0, 450, 800}},    {{800, 800}, {175, 0, 450, 800}},
      {{450, 1000}, {0, 100, 450, 800}}, {{1920, 1080}, {656, 0, 608, 1080}},
      {{901, 1600}, {0, 0, 900, 1600}},  {{0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& [output, expected] : cases) {
    const ClipRect got = SdlRenderer::FitViewport(output.first, output.second);
    EXPECT_EQ(got, expected) << output.first << "x" << output.second << " -> " << got.x << ","
                             << got.y << " " << got.width << "x" << got.height;
  }
}

TEST_F(RendererTest, RejectsBitmapsWithoutPixels) {
  auto renderer = SdlRenderer::Offscreen(8, 8);
  EXPECT_THROW(renderer->CreateTexture(Bitmap{}), std::invalid_argument);
  // A 2 x 2 bitmap needs 16 bytes; with 3, an upload would read past the end of the vector, so the
  // size has to be checked first.
  EXPECT_THROW(renderer->CreateTexture(Bitmap{2, 2, {1, 2, 3}}), std::invalid_argument);
  EXPECT_THROW(SdlRenderer::Offscreen(0, 10), std::invalid_argument);
}

// Four flat quadrants of the given size: red, green / blue, white.
Bitmap Quadrants(int width, int height) {
  // The cast comes first so that the whole product is computed in size_t rather than int.
  Bitmap bm{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = bm.Pixel(x, y);
      const bool right = x >= width / 2, bottom = y >= height / 2;
      p[0] = right == bottom ? 255 : 0;
      p[1] = right ? 255 : 0;
      p[2] = bottom ? 255 : 0;
      p[3] = 255;
    }
  return bm;
}

// SDL's software renderer overflowed on these (a 677 x 1121 label over most of the screen first
// of all) and read outside the texture; each is drawn whole, every quadrant where it belongs.
TEST_F(RendererTest, BigTexturedQuadsDrawWholeOnTheSoftwareRenderer) {
  struct Case {
    const char* name;
    int textureWidth, textureHeight;
    float x0, y0, x1, y1;
  };
  const Case cases[] = {
      {"label over the screen's edge", 677, 1121, 21, -176, 698, 945},
      {"texture the size of the screen", 720, 1280, 0, 0, 720, 1280},
      {"narrow texture of many rows", 10, 4000, 100, 100, 620, 1180},
      {"quad far past every edge", 64, 64, -200000, -300000, 200720, 301280},
  };
  auto renderer = SdlRenderer::Offscreen(720, 1280);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::TextureId texture =
        renderer->CreateTexture(Quadrants(c.textureWidth, c.textureHeight));
    DrawList list;
    AddQuad(list, texture, c.x0, c.y0, c.x1, c.y1, Color{1, 1, 1, 1});
    renderer->Render(list, Color::Hex(0x000000));
    const Bitmap frame = renderer->ReadPixels();
    // A point a quarter of the way in from each corner of the quad, kept on the screen.
    const float midX = (c.x0 + c.x1) / 2, midY = (c.y0 + c.y1) / 2;
    // fx and fy are -1 or 1, and a quarter of the quad's size from its middle is the centre of a
    // quadrant. For the label, x is 359.5 - 169.25, cut to 190, and y is 384.5 - 280.25, cut to
    // 104.
    auto probe = [&](float fx, float fy) {
      const int x = std::clamp(static_cast<int>(midX + fx * (c.x1 - c.x0) / 4), 0, 719);
      const int y = std::clamp(static_cast<int>(midY + fy * (c.y1 - c.y0) / 4), 0, 1279);
      return At(frame, x, y);
    };
    const bool wide = c.x1 - c.x0 > 720;  // then all of the screen is in the middle of the quad
    if (!wide) {
      EXPECT_EQ(probe(-1, -1), (std::vector<int>{255, 0, 0, 255}));
      EXPECT_EQ(probe(1, -1), (std::vector<int>{0, 255, 0, 255}));
      EXPECT_EQ(probe(-1, 1), (std::vector<int>{0, 0, 255, 255}));
      EXPECT_EQ(probe(1, 1), (std::vector<int>{255, 255, 255, 255}));
    } else {
      // The centre of the quad is the centre of the screen: four quadrants meet there.
      EXPECT_EQ(At(frame, 340, 620), (std::vector<int>{255, 0, 0, 255}));
      // The quad's middle is (-200000 + 200720) / 2 = 360 across and (-300000 + 301280) / 2 = 640
      // down, so the four probes lie 20 pixels to either side of it.
      EXPECT_EQ(At(frame, 380, 620), (std::vector<int>{0, 255, 0, 255}));
      EXPECT_EQ(At(frame, 340, 660), (std::vector<int>{0, 0, 255, 255}));
      EXPECT_EQ(At(frame, 380, 660), (std::vector<int>{255, 255, 255, 255}));
    }
    renderer->DestroyTexture(texture);
  }
}

// Large opaque pictures are kept in three bytes a pixel; a large one with any see-through pixel
// keeps its alpha.
TEST_F(RendererTest, LargePicturesKeepWhatTheyShowWithOrWithoutAlpha) {
  auto renderer = SdlRenderer::Offscreen(512, 512);
  for (const bool seeThrough : {false, true}) {
    SCOPED_TRACE(seeThrough ? "a see-through corner" : "opaque");
    Bitmap picture{512, 512, std::vector<std::uint8_t>(512 * 512 * 4, 255)};
    // Keeps the test honest if the threshold is raised: a smaller picture would skip the check for
    // opacity, and both rounds would take the same path.
    ASSERT_GE(picture.pixels.size(), SdlRenderer::kOpaqueCheckBytes);
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) {
        std::uint8_t* p = picture.Pixel(x, y);
        p[0] = static_cast<std::uint8_t>(x / 2);
        p[1] = static_cast<std::uint8_t>(y / 2);
        // Only the last quarter is see-through, so a check that stopped after the first rows would
        // take the picture for opaque.
        if (seeThrough && x >= 256 && y >= 256) p[3] = 0;
      }
    const platform::TextureId texture = renderer->CreateTexture(picture);
    DrawList list;
    AddQuad(list, texture, 0, 0, 512, 512, Color{1, 1, 1, 1});
    renderer->Render(list, Color::Hex(0x0000FF));
    const Bitmap frame = renderer->ReadPixels();
    EXPECT_EQ(At(frame, 100, 300), (std::vector<int>{50, 150, 255, 255}));
    // Where alpha was kept the blue clear colour shows through; where it was dropped the picture's
    // own 400 / 2 = 200 does.
    EXPECT_EQ(At(frame, 400, 400), seeThrough ? (std::vector<int>{0, 0, 255, 255})
                                              : (std::vector<int>{200, 200, 255, 255}));
    renderer->DestroyTexture(texture);
  }
}

TEST_F(RendererTest, BitmapsOverTheTextureLimitAreScaledDown) {
  auto renderer = SdlRenderer::Offscreen(64, 64);
  const int limit = renderer->MaxTextureSize();
  // With a limit of 0 the bitmap below would be 2 pixels wide and nothing would be scaled.
  ASSERT_GT(limit, 0);
  // Two columns too many force the scaling, and 4 rows keep the bitmap small.
  const platform::TextureId texture = renderer->CreateTexture(Quadrants(limit + 2, 4));
  DrawList list;
  AddQuad(list, texture, 0, 0, 64, 64, Color{1, 1, 1, 1});
  renderer->Render(list, Color::Hex(0x000000));
  const Bitmap frame = renderer->ReadPixels();
  // Both probes are 24 pixels from the middle, out of reach of any blur the scaling leaves there.
  EXPECT_EQ(At(frame, 8, 8), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(At(frame, 56, 56), (std::vector<int>{255, 255, 255, 255}));
}

}  // namespace
