/*
 * Puts very long texts into a label and checks, from the draw list and from the captured pixels,
 * that they stay inside its rect and within the renderer's largest texture. Each test places and
 * styles the label, sets its text, runs a frame and then measures. Sizes are given in reference
 * units and turned into screen pixels by a fixed scale. The other tests check that the limits
 * leave a fitting text unchanged and that a label allowed to overflow still respects the texture
 * size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "SdlFixture.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "unit/TestFolder.h"

namespace {

using platform::Text;

// The gap goes between the pieces only, so there is none at either end. The space is reserved at
// once because some texts here run past a megabyte.
std::string Repeat(const std::string& piece, std::size_t times, const std::string& gap) {
  std::string out;
  out.reserve((piece.size() + gap.size()) * times);
  for (std::size_t i = 0; i < times; ++i) out += (i ? gap : "") + piece;
  return out;
}

// A headless engine at the default window's 450 x 800 whose scene holds one label in the middle
// of the screen, white on the black clear colour.
class LongLabelTest : public sdltest::SdlSuite<> {
 protected:
  void SetUp() override {
    platform::Time::Reset();
    platform::Screen::SetSize({450, 800});
    dir_ = FreshTestFolder("qw-long-label");
    app_ = std::make_unique<platform::DesktopApplication>(dir_);
    renderer_ = platform::sdl::SdlRenderer::Offscreen(450, 800);
    text_ = std::make_unique<platform::sdl::SdlTextRasterizer>();
    // The engine gets plain pointers to the app, the renderer and the text rasterizer, so all
    // three are made before it.
    engine_ = std::make_unique<platform::Engine>(
        platform::EngineServices{app_.get(), renderer_.get(), text_.get()}, dir_);
    engine_->clearColor = platform::Color::Hex(0x000000);
    engine_->InstallProject([](platform::di::Container& c) {
      c.BindInstance<platform::SignalBus>(std::make_shared<platform::SignalBus>());
    });
    engine_->scenes().Register("Label", [this](platform::SceneContext& context) {
      platform::GameObject* root = context.scene().CreateRoot("Canvas");
      root->AddComponent<platform::Canvas>();
      platform::GameObject* node = root->CreateChild("Label");
      node->EnsureRectTransform();
      label_ = &node->AddComponent<Text>();
      label_->raycastTarget = false;
    });
    engine_->scenes().LoadNow("Label");
  }
  void TearDown() override {
    // The engine is ended while the services it points to still exist, and before its folder is
    // removed.
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Where the label's texture lands on screen, from the frame's draw list.
  struct Box {
    // Starts inside out, so the first vertex sets all four sides. If nothing is drawn it stays
    // that way, with x0 greater than x1.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  };
  Box Drawn() {
    Box box;
    const platform::DrawList& list = engine_->drawList();
    // The label is asked with the engine's own render context, so the id can be matched with the
    // one in the draw commands.
    const platform::TextureId texture = label_->Texture(engine_->renderContext());
    for (const platform::DrawCommand& cmd : list.commands) {
      // A label without a texture is skipped, since its empty id would otherwise match commands
      // that draw plain shapes.
      if (!texture || cmd.texture != texture) continue;
      // Vertices are reached through the command's own range of indices, as the list holds those
      // of all the commands together.
      for (std::uint32_t i = 0; i < cmd.indexCount; ++i) {
        const platform::Vec2 p = list.vertices[list.indices[cmd.firstIndex + i]].position;
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
      }
    }
    return box;
  }

  std::filesystem::path dir_;
  std::unique_ptr<platform::DesktopApplication> app_;
  std::unique_ptr<platform::sdl::SdlRenderer> renderer_;
  std::unique_ptr<platform::sdl::SdlTextRasterizer> text_;
  std::unique_ptr<platform::Engine> engine_;
  Text* label_ = nullptr;
};

struct Shape {
  const char* name;
  platform::Vec2 size;  // reference units
  float fontSize;
  int wrapWidth;  // as the label's style gives it: -1 wraps at the rect
  bool bestFit;
  platform::TextAlign align;
};

TEST_F(LongLabelTest, LongTextStaysInsideTheLabelsRect) {
  // The word takes 19 bytes in UTF-8 and 20 with the gap, so 60000 of them make about 1.2 MB. The
  // last text has no space at all, which leaves no natural place to break it.
  const std::string word =
      "\u0633\u0644\u0627\u0645\u200C\u06A9\u0631\u062F\u0646";  // سلام‌کردن
  const std::pair<const char*, std::string> texts[] = {
      {"1 KB meaning", Repeat(word, 120, " ")},
      {"1 MB meaning", Repeat(word, 60000, " ")},
      {"million-letter word", std::string(1000000, 'w')},
  };
  // The shapes the game gives its labels: an answer row's translation, the two sides of a win
  // panel card, a button caption.
  const Shape shapes[] = {
      {"translation row", {700, 34}, 26, -1, false, platform::TextAlign::Center},
      {"two-line translation", {600, 110}, 26, -1, false, platform::TextAlign::Center},
      {"card meaning", {300, 92}, 30, -1, true, platform::TextAlign::Right},
      {"card word", {280, 92}, 38, -1, true, platform::TextAlign::Left},
      {"one line", {360, 96}, 40, 0, false, platform::TextAlign::Center},
  };
  // The screen's 450 pixels stand for 720 reference units, so one unit is 0.625 pixels and a rect
  // of 700 units is 437.5 pixels wide.
  const float scale = 450.0f / 720.0f;
  for (const Shape& shape : shapes) {
    for (const auto& [what, text] : texts) {
      SCOPED_TRACE(std::string(what) + " in a " + shape.name);
      label_->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, shape.size);
      platform::TextStyle style;
      style.size = shape.fontSize;
      style.wrapWidth = shape.wrapWidth;
      style.align = shape.align;
      label_->SetStyle(style);
      label_->bestFit = shape.bestFit;
      label_->SetText(text);
      engine_->Frame(1.0f / 60);
      const platform::Bitmap frame = engine_->CaptureFrame();

      // A rect lower than a line still shows one line (the tallest a line of both faces is).
      platform::TextStyle screen = style;
      screen.size = shape.fontSize * scale;
      // The line is measured at its size on screen and divided by the scale to get back to
      // reference units. The larger of line and rect counts, because the 34 units of the first
      // shape may be lower than a line.
      const float height = std::max(shape.size.y, text_->Measure("W\u06CC", screen).size.y / scale);
      const platform::Vec2 rendered = label_->RenderedSize();
      EXPECT_GT(rendered.x, 0);
      EXPECT_LE(rendered.x, shape.size.x);
      EXPECT_LE(rendered.y, height);
      // The rect on screen, a pixel of rounding around it.
      const float left = 225 - shape.size.x * scale / 2 - 1,
                  right = 225 + shape.size.x * scale / 2 + 1;
      const float top = 400 - height * scale / 2 - 1, bottom = 400 + height * scale / 2 + 1;
      const Box box = Drawn();
      EXPECT_GE(box.x0, left);
      EXPECT_LE(box.x1, right);
      EXPECT_GE(box.y0, top);
      EXPECT_LE(box.y1, bottom);
      EXPECT_LE(box.x1 - box.x0, renderer_->MaxTextureSize());
      int inside = 0, outside = 0;
      for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
          // White text on black, so one channel is enough. Edge pixels less than half lit do not
          // count as ink.
          if (frame.Pixel(x, y)[0] < 128) continue;
          const bool in = x >= left && x <= right && y >= top && y <= bottom;
          (in ? inside : outside) += 1;
        }
      // Also catches a label that drew nothing, which the bounds above would let through.
      EXPECT_GT(inside, 0) << "nothing shows";
      EXPECT_EQ(outside, 0) << "ink outside the rect";
    }
  }
}

// The text fits its rect, so the default overflow and Visible must give exactly the same picture.
TEST_F(LongLabelTest, ALabelThatFitsIsDrawnTheSameWithoutLimits) {
  label_->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {520, 140});
  platform::TextStyle style;
  style.size = 32;
  style.wrapWidth = 500;
  label_->SetStyle(style);
  label_->SetText(
      "با حل کردن مرحله‌های تازه سکه جمع کن و دوباره "
      "امتحان "
      "کن.");
  engine_->Frame(1.0f / 60);
  const platform::Bitmap limited = engine_->CaptureFrame();
  label_->overflow = Text::Overflow::Visible;
  // A frame without the text comes in between, so the second picture comes from setting the text
  // again and is not simply the first one left in place.
  label_->SetText("");
  engine_->Frame(1.0f / 60);
  label_->SetText(
      "با حل کردن مرحله‌های تازه سکه جمع کن و دوباره "
      "امتحان "
      "کن.");
  engine_->Frame(1.0f / 60);
  EXPECT_EQ(engine_->CaptureFrame().pixels, limited.pixels);
}

TEST_F(LongLabelTest, AnOverflowingLabelStillNeedsNoTexturePastTheLimit) {
  label_->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {600, 40});
  label_->overflow = Text::Overflow::Visible;
  platform::TextStyle style;
  style.size = 30;
  style.wrapWidth = -1;
  label_->SetStyle(style);
  // About 1.2 million characters in a rect 40 units high, so the text wraps into far more lines
  // than the screen can show.
  label_->SetText(Repeat("meaning", 150000, " "));
  engine_->Frame(1.0f / 60);
  engine_->CaptureFrame();
  const Box box = Drawn();
  // 800 is the height of the screen in pixels. The text must go beyond it, yet its texture has to
  // be cut at the renderer's limit.
  EXPECT_GT(box.y1 - box.y0, 800) << "the text runs past the rect";
  EXPECT_LE(box.y1 - box.y0, renderer_->MaxTextureSize());
  EXPECT_LE(box.x1 - box.x0, renderer_->MaxTextureSize());
}

}  // namespace
