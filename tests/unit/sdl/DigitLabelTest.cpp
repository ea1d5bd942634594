#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RenderContext.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

// The offscreen renderer, counting the textures made.
class Counting : public IRenderer {
 public:
  explicit Counting(IRenderer& inner) : inner_(inner) {}
  Vec2 ViewportSize() const override { return inner_.ViewportSize(); }
  int MaxTextureSize() const override { return inner_.MaxTextureSize(); }
  TextureId CreateTexture(const Bitmap& bitmap) override {
    ++made;
    return inner_.CreateTexture(bitmap);
  }
  void DestroyTexture(TextureId texture) override { inner_.DestroyTexture(texture); }
  void Render(const DrawList& list, Color clear) override { inner_.Render(list, clear); }
  Bitmap ReadPixels() override { return inner_.ReadPixels(); }
  int made = 0;

 private:
  IRenderer& inner_;
};

// Labels of digits alone (level numbers) come from one strip of digit pictures per style.
class DigitLabel : public sdltest::SdlTextSuite {
 protected:
  void SetUp() override {
    offscreen = sdl::SdlRenderer::Offscreen(360, 640);
    renderer = std::make_unique<Counting>(*offscreen);
    context = std::make_unique<RenderContext>(renderer.get(), text_.get());
    GameObject* root = scene.CreateRoot("Canvas");
    root->EnsureRectTransform();
    canvas = &root->AddComponent<Canvas>();
    canvas->Fit({360, 640});
  }
  Text& Label(const std::string& text, Vec2 at, Vec2 size = {300, 90}) {
    GameObject* node = canvas->gameObject().CreateChild("label");
    node->rectTransform()->Place({0.5f, 0.5f}, at, size);
    auto& label = node->AddComponent<Text>();
    label.SetFontSize(60);
    label.SetText(text);
    return label;
  }
  Bitmap Draw() {
    DrawList list;
    canvas->UpdateLayout();
    canvas->BuildDrawList(list, *context);
    renderer->Render(list, Color::Hex(0x000000));
    return renderer->ReadPixels();
  }

  std::unique_ptr<sdl::SdlRenderer> offscreen;
  std::unique_ptr<Counting> renderer;
  std::unique_ptr<RenderContext> context;
  Scene scene{"digits"};  // its labels go before the textures' owners
  Canvas* canvas = nullptr;
};

std::string Persian(int n) {
  std::u32string digits;
  for (const char c : std::to_string(n)) digits += static_cast<char32_t>(U'\u06F0' + (c - '0'));
  return Utf8Encode(digits);
}

// Drawn from the strip, a number looks as the rasterizer draws it (with a reveal's alphas set it
// takes the usual way), and a hundred numbers make no texture of their own.
TEST_F(DigitLabel, ANumberLooksAsRasterisedAndNumbersShareOneTexture) {
  for (const std::string& number : {Persian(499), std::string("1207")}) {
    Text& label = Label(number, {0, 0});
    const Bitmap strip = Draw();
    label.SetGraphemeAlphas(std::vector<float>(Utf8Decode(number).size(), 1.0f));
    const Bitmap usual = Draw();
    ASSERT_EQ(strip.pixels.size(), usual.pixels.size());
    int ink = 0, differ = 0;
    for (std::size_t i = 0; i < usual.pixels.size(); ++i) {
      ink += usual.pixels[i] > 128;
      differ += std::abs(int(strip.pixels[i]) - int(usual.pixels[i])) > 8;
    }
    EXPECT_GT(ink, 500) << number;
    EXPECT_EQ(differ, 0) << number;
    label.gameObject().Destroy();
    scene.FlushDestroyed();
  }
  const int before = renderer->made;
  for (int n = 1; n <= 100; ++n) Label(Persian(n), {0, static_cast<float>(n)});
  Draw();
  EXPECT_LE(renderer->made - before, 1) << "at most the strip of this style";
}

// A number too wide for its rect is shortened as any label; a label turning from a number into
// words and back draws each.
TEST_F(DigitLabel, WhatTheStripCannotDrawTakesTheUsualWay) {
  Text& narrow = Label(Persian(123456789), {0, -200}, {80, 90});
  Text& label = Label(Persian(12), {0, 100});
  Draw();
  EXPECT_TRUE(narrow.Shortened());
  EXPECT_FALSE(label.Shortened());
  const Vec2 number = label.RenderedSize();
  label.SetText("سطح دوازده");
  Draw();
  EXPECT_GT(label.RenderedSize().x, number.x * 2);
  label.SetText(Persian(12));
  Draw();
  EXPECT_EQ(label.RenderedSize(), number);
}

}  // namespace
