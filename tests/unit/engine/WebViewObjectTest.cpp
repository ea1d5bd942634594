/*
 * Runs a real engine with a fake renderer and a fake page to check that a web view takes its size
 * and zoom from the canvas and does not pile up textures. The scene's installer builds a canvas
 * with one node holding PagePicture and WebViewObject, then hands the page over. Each Frame may
 * pump the page, whose new picture goes to the renderer as a texture, and the checks read what the
 * two fakes recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Canvas.h"
#include "platform/web/PagePicture.h"
#include "platform/web/WebViewObject.h"
#include "unit/TestFolder.h"

namespace {

// Counts the textures alive on the "GPU".
class CountingRenderer : public platform::IRenderer {
 public:
  platform::Vec2 ViewportSize() const override { return viewport; }
  platform::Vec2 viewport{720, 1280};
  int MaxTextureSize() const override { return 4096; }
  platform::TextureId CreateTexture(const platform::Bitmap&) override {
    // Ids count up from 1 and are never reused, so last is also the number of textures made so
    // far, while live holds those not yet destroyed.
    live.insert(++last);
    return last;
  }
  void DestroyTexture(platform::TextureId texture) override { live.erase(texture); }
  void Render(const platform::DrawList&, platform::Color) override {}
  platform::Bitmap ReadPixels() override { return {}; }
  std::set<platform::TextureId> live;
  platform::TextureId last = 0;
};

// Paints a new picture at every pump, as a page that animates would.
class AnimatedPage : public platform::web::IWebView {
 public:
  platform::web::Presentation presentation() const override {
    return platform::web::Presentation::Embedded;
  }
  void Load(const std::string& url) override { url_ = url; }
  std::string Url() const override { return url_; }
  void Resize(int w, int h) override { size = {static_cast<float>(w), static_cast<float>(h)}; }
  void SetVisible(bool) override {}
  void SetZoom(double z) override { zoom = z; }
  void PointerDown(platform::Vec2 at) override { presses.push_back(at); }
  void PointerMove(platform::Vec2) override {}
  void PointerUp(platform::Vec2) override {}
  void Wheel(platform::Vec2, platform::Vec2) override {}
  void Pump() override {
    // A new bitmap each time, not the old one repainted: whoever still holds the last picture
    // keeps it unchanged, and the new pointer tells that the picture changed.
    auto bitmap = std::make_shared<platform::Bitmap>();
    bitmap->width = bitmap->height = 4;
    // 4 by 4 pixels of 4 bytes each make 64.
    bitmap->pixels.assign(64, 255);
    pixels_ = bitmap;
  }
  std::shared_ptr<const platform::Bitmap> Pixels() const override { return pixels_; }

  platform::Vec2 size;
  double zoom = 0;
  std::vector<platform::Vec2> presses;

 private:
  std::string url_;
  std::shared_ptr<const platform::Bitmap> pixels_;
};

// The page takes the rect's pixels and the game's scale: its text grows with the labels'.
TEST(WebViewObject, FollowsItsRectAndTheGamesScaleAndKeepsOneTexture) {
  // Time is shared by the whole process, so what earlier tests left in it is cleared first.
  platform::Time::Reset();
  const std::filesystem::path dir = FreshTestFolder("qw-webviewobject");
  platform::DesktopApplication app(dir);
  for (const float width : {720.0f, 1080.0f}) {
    SCOPED_TRACE(width);
    // The scale is 1 at 720 and 1.5 at 1080. At 1.5 the 600 by 700 rect has to give a page of 900
    // by 1050 pixels with zoom 1.5.
    const float scale = width / 720;
    CountingRenderer renderer;
    renderer.viewport = {width, width * 16 / 9};
    // The engine gets plain pointers to app and renderer, so both are declared before it and
    // destroyed after it.
    platform::Engine engine(platform::EngineServices{&app, &renderer}, dir);
    engine.InstallProject([](platform::di::Container& c) {
      c.BindInstance<platform::SignalBus>(std::make_shared<platform::SignalBus>());
    });
    AnimatedPage* page = nullptr;
    engine.scenes().Register("Page", [&page](platform::SceneContext& context) {
      platform::GameObject* root = context.scene().CreateRoot("Canvas");
      root->EnsureRectTransform();
      root->AddComponent<platform::Canvas>();
      platform::GameObject* node = root->CreateChild("WebView");
      node->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {600, 700});
      auto& picture = node->AddComponent<platform::web::PagePicture>();
      auto& view = node->AddComponent<platform::web::WebViewObject>();
      view.surface = &picture;
      auto owned = std::make_unique<AnimatedPage>();
      // Taken before the move: from Open on the view owns the page, and this pointer is good only
      // while the scene is loaded.
      page = owned.get();
      view.Open(std::move(owned), nullptr);
      view.Show(0.4f);
    });
    engine.scenes().LoadNow("Page");
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(page->size.x, 600 * scale) << "the view has the rect's size in screen pixels";
    EXPECT_EQ(page->size.y, 700 * scale);
    EXPECT_DOUBLE_EQ(page->zoom, scale);
    // Sixty frames can bring up to sixty pictures, so a texture kept from each would pass this
    // limit at once. The check after it makes sure that pictures did arrive, as a view that
    // uploaded nothing would pass here too.
    EXPECT_LE(renderer.live.size(), 2u) << "each new picture replaces the last texture";
    EXPECT_GT(renderer.last, 30u) << "and every picture reached the screen";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
