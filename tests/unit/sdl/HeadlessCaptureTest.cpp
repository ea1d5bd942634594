/*
 * Runs two offscreen engines through the same thirty frames, one that draws each frame and one
 * that draws only when a capture is asked for, and compares their pictures. Both hold the same
 * scene with a square that the test moves before each frame. A picture drawn late must therefore
 * show the latest state, with nothing lost from the frames that were not drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "SdlFixture.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "unit/TestFolder.h"

namespace {

using HeadlessCapture = sdltest::SdlSuite<>;

// An engine over an offscreen renderer whose scene holds a red square that the test slides across
// the screen, so every frame's pixels differ from the one before.
struct SquareRun {
  // The app and the renderer are made before the engine because it is given plain pointers to
  // them. The square's pointer is set while LoadNow builds the scene, so it is ready when the
  // constructor returns.
  explicit SquareRun(platform::Engine::Rasterise mode) {
    dir = FreshTestFolder("qw-capture");
    app = std::make_unique<platform::DesktopApplication>(dir);
    renderer = platform::sdl::SdlRenderer::Offscreen(72, 128);
    engine = std::make_unique<platform::Engine>(platform::EngineServices{app.get(), renderer.get()},
                                                dir);
    engine->rasterise = mode;
    engine->InstallProject([](platform::di::Container& c) {
      c.BindInstance<platform::SignalBus>(std::make_shared<platform::SignalBus>());
    });
    engine->scenes().Register("Square", [this](platform::SceneContext& context) {
      platform::GameObject* root = context.scene().CreateRoot("Canvas");
      root->AddComponent<platform::Canvas>();
      square = root->CreateChild("Square");
      square->EnsureRectTransform().Place({0, 0.5f}, {100, 0}, {200, 200});
      square->AddComponent<platform::Image>().SetColor(platform::Color::Hex(0xFF0000));
    });
    engine->scenes().LoadNow("Square");
  }
  // The engine goes first, while its services still exist and before its folder is deleted.
  ~SquareRun() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::sdl::SdlRenderer> renderer;
  std::unique_ptr<platform::Engine> engine;
  platform::GameObject* square = nullptr;
};

TEST_F(HeadlessCapture, ACapturedFrameIsTheFrameAWindowWouldHaveShown) {
  // Time and screen size are shared by both engines, so they are set once before either is built.
  platform::Time::Reset();
  platform::Screen::SetSize({72, 128});
  SquareRun everyFrame(platform::Engine::Rasterise::EveryFrame);
  SquareRun onCapture(platform::Engine::Rasterise::OnCapture);
  for (int frame = 1; frame <= 30; ++frame) {
    // Both squares go to the same place, 100 + 17 * frame, which is 270, 440 and 610 at the three
    // captures.
    for (SquareRun* run : {&everyFrame, &onCapture})
      run->square->rectTransform()->SetAnchoredPosition({100.0f + 17 * frame, 0});
    everyFrame.engine->Frame(1.0f / 60);
    onCapture.engine->Frame(1.0f / 60);
    // Nine frames pass without a capture each time, so the second engine has undrawn frames behind
    // it when asked.
    if (frame % 10 != 0) continue;
    const platform::Bitmap shown = everyFrame.engine->CaptureFrame();
    const platform::Bitmap captured = onCapture.engine->CaptureFrame();
    EXPECT_EQ(captured.pixels, shown.pixels) << "frame " << frame;
    // No frame runs in between, so a second request must give the same pixels again.
    EXPECT_EQ(onCapture.engine->CaptureFrame().pixels, captured.pixels) << "asked twice";
  }
}

}  // namespace
